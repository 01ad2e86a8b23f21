/*
 * Finds tags and `#define` switches in script texts and rewrites the switches. `DetectAll` fills
 * `directives`, the filters and `TurnOffAll` narrow or change that list, and `ApplyAll` finally
 * brings each record's text into line with its flag. Until then a changed flag leaves `code` as it
 * was.
 */
#include "foundation/legacy/editor_tools.h"

#include <algorithm>
#include <iterator>

#include "engine/core/debug_log.h"
#include "foundation/legacy/text_extras.h"
#include "foundation/numbers.h"
#include "foundation/strings.h"

namespace vorandel {
namespace {

constexpr std::string_view kComment = "//";
constexpr std::string_view kDefine = "#define";

// Takes off one leading pair of slashes and nothing more, so a text that starts with "// #define",
// with a space, isn't recognised as a switch.
std::string Uncommented(const std::string& code) {
    return code.substr(code.starts_with(kComment) ? kComment.size() : 0);
}

}  // namespace

std::vector<std::string> DetectTags(const Scripts& scripts) {
    std::vector<std::string> tags;
    for (const auto& [path, code] : scripts) {
        std::ranges::move(StringUtils::FindMultiple(code, "Tag = ", ';', '"', '"'), std::back_inserter(tags));
    }
    return tags;
}

void DirectiveSettings::DetectAll(const Scripts& scripts) {
    directives.clear();
    for (const auto& [path, code] : scripts) {
        // The directive must be the very first thing in the text, whether commented out or not.
        if (!Uncommented(code).starts_with(kDefine)) continue;
        const std::string name(Trim(StringUtils::FindString(code, kDefine, ' ', '\n')));
        directives.push_back({.directive = name, .code = code, .assetPath = path, .isOn = code.starts_with(kDefine)});
    }
    // A name found in several scripts keeps a record for each.
    std::ranges::sort(directives, {}, &DirectiveData::directive);
}

void DirectiveSettings::FilterOn() {
    // The records are dropped, not hidden, so a later `ApplyAll` passes them by until `DetectAll`
    // runs again.
    std::erase_if(directives, [](const DirectiveData& data) { return !data.isOn; });
}

void DirectiveSettings::FilterOff() {
    std::erase_if(directives, [](const DirectiveData& data) { return data.isOn; });
}

void DirectiveSettings::TurnOffAll() {
    for (DirectiveData& data : directives) data.isOn = false;
}

void DirectiveSettings::ApplyAll() {
    for (DirectiveData& data : directives) {
        // Stripping the old slashes first keeps them from piling up: applying "off" twice still
        // gives "//#define".
        data.code = std::string(data.isOn ? "" : kComment) + Uncommented(data.code);
        DebugPrint("ApplyChange directive=" + data.directive + "->isOn=" + ToInvariant(data.isOn));
    }
}

}  // namespace vorandel
