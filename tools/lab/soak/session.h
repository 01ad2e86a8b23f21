// A run that is played through script lines alone, and keeps them: whatever happens in it, `drive` can do again.
#pragma once

#include <fmt/core.h>

#include <fstream>
#include <string>

#include "engine/core/random.h"
#include "lab/script.h"
#include "platform/temp_folder.h"

namespace vorandel::lab {

class Session {
public:
    explicit Session(std::uint64_t seed);

    // Runs a line, which throws when it fails.
    template <class... Arguments>
    void Do(fmt::format_string<Arguments...> line, Arguments&&... arguments) {
        Run(fmt::format(line, std::forward<Arguments>(arguments)...));
    }

    // Every line so far, the one that failed included.
    std::string Script();
    // Of play, over all launches; a jump of the clock doesn't count.
    double Seconds() const;

    // The player's and the troubles' luck, apart from the game's.
    bool Chance(float chance) { return random.Value() < chance; }
    const auto& OneOf(const auto& choices) { return choices[random.Range(0, static_cast<int>(std::size(choices)))]; }

    Driver driver;
    Random random;

private:
    void Run(const std::string& line);

    std::vector<Command> commands_;
    std::int64_t steps_ = 0;
    // On disk, where a long run's lines aren't taken for a leak.
    TempFolder folder_;
    std::fstream script_;
};

}  // namespace vorandel::lab
