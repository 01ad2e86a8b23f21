// The names that scores use for General MIDI instruments, drum kits and drums.
#pragma once

#include <optional>
#include <string_view>

namespace vorandel::baker {

std::optional<int> InstrumentProgram(std::string_view name);
std::optional<int> DrumKitProgram(std::string_view name);
std::optional<int> DrumKey(std::string_view name);

}  // namespace vorandel::baker
