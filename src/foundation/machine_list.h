// The machines, by the names of their scenes.
#pragma once

#include <array>
#include <string_view>

namespace vorandel {

// The bingo machines, in the order in which they unlock.
inline constexpr std::array<std::string_view, 9> kBingos = {
    "Lampora", "Tessaron", "Corimba", "Farvelum2", "Senquet", "Farvelum3", "Zelvar", "LamporaMobile", "Ondessa"};

// Every machine, the slot included, in the lobby's order.
inline constexpr std::array<std::string_view, 10> kGames = {"Lampora",       "Grimsel", "Tessaron",  "Corimba",
                                                            "Farvelum2",     "Senquet", "Farvelum3", "Zelvar",
                                                            "LamporaMobile", "Ondessa"};

constexpr bool IsGameScene(std::string_view sceneName) {
    for (const std::string_view game : kGames) {
        if (game == sceneName) return true;
    }
    return false;
}

}  // namespace vorandel
