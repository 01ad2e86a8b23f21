// The real game with a guest in the lobby, and an empty scene in place of every machine.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/scene/catalog.h"
#include "engine/scene/world.h"
#include "foundation/machine_list.h"
#include "foundation/prefs.h"
#include "lab/script.h"
#include "platform/backend/backend_client.h"

namespace vorandel {

class LobbyFixture : public testing::Test {
protected:
    LobbyFixture() {
        driver.Enter("Menu");
        Play("coins 1000\nwait 1");
        exchanges.clear();
    }

    void Play(std::string_view script) { lab::RunScript(driver, script); }
    static void SetLevel(int level) { Prefs::SetExperience(static_cast<float>(level - 1) * 100); }
    static const std::string& Scene() { return World::Current().ActiveSceneName(); }

    // How many exchanges with the backend have held these words.
    int Sent(std::string_view words) const {
        const auto holds = [words](const std::string& line) { return line.find(words) != std::string::npos; };
        return static_cast<int>(std::ranges::count_if(exchanges, holds));
    }

    std::vector<std::string> exchanges;
    lab::Driver driver{{.onLaunch = [this] { OnLaunch(); }}};

private:
    void OnLaunch() {
        for (const std::string_view game : kGames) AppState<Catalog>().AddScene(std::string(game), [](Node&) {});
        Service<BackendClient>().onTrace.Connect([this](const std::string& line) { exchanges.push_back(line); });
    }
};

}  // namespace vorandel
