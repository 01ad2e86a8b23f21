// What is left of the tools that listed a project's log tags and debug switches. The game carries no scripts to scan,
// and the tools touch no file: they work on the texts that they are given.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace vorandel {

// The code of each script, by its path.
using Scripts = std::map<std::string, std::string>;

// The values of the scripts' tag constants.
std::vector<std::string> DetectTags(const Scripts& scripts = {});

// A debug switch: "#define NAME" on a script's first line, commented out when it is off.
struct DirectiveData {
    std::string directive;
    std::string code;
    std::string assetPath;
    bool isOn = false;
};

struct DirectiveSettings {
    // Sorted by name.
    void DetectAll(const Scripts& scripts = {});
    // Each keeps only the switches in that state.
    void FilterOn();
    void FilterOff();
    void TurnOffAll();
    // Comments each switch in or out in its record's `code`, according to `isOn`.
    void ApplyAll();

    std::vector<DirectiveData> directives;
};

}  // namespace vorandel
