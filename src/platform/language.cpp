/*
 * Turns languages into names, and names or locale codes back into languages, through one table
 * whose row numbers are the enumeration's values. Both lookups share a linear search that ignores
 * case.
 */
#include "platform/language.h"

#include <strings.h>

#include <iterator>

namespace vorandel {
namespace {

struct Entry {
    std::string_view name;
    std::string_view code;
};

// In the order of the enumeration.
constexpr Entry kLanguages[] = {
    {"Portuguese", "pt"}, {"English", "en"},   {"Spanish", "es"},    {"Arabic", "ar"},   {"Catalan", "ca"},
    {"Chinese", "zh"},    {"Czech", "cs"},     {"Danish", "da"},     {"Dutch", "nl"},    {"Finnish", "fi"},
    {"French", "fr"},     {"German", "de"},    {"Greek", "el"},      {"Hebrew", "he"},   {"Hungarian", "hu"},
    {"Indonesian", "id"}, {"Italian", "it"},   {"Japanese", "ja"},   {"Korean", "ko"},   {"Norwegian", "nb"},
    {"Polish", "pl"},     {"Romanian", "ro"},  {"Russian", "ru"},    {"Swedish", "sv"},  {"Thai", "th"},
    {"Turkish", "tr"},    {"Ukrainian", "uk"}, {"Vietnamese", "vi"}, {"Unknown", "und"},
};
// Catches a missing or extra row, but not two rows in the wrong order.
static_assert(std::size(kLanguages) == static_cast<std::size_t>(Language::Unknown) + 1);

std::optional<Language> FindBy(std::string_view Entry::*column, std::string_view text) {
    for (std::size_t i = 0; i < std::size(kLanguages); ++i) {
        const std::string_view cell = kLanguages[i].*column;
        // Sizes are compared first because a view needn't end in a zero byte, and so that a mere
        // prefix doesn't match.
        if (cell.size() == text.size() && strncasecmp(cell.data(), text.data(), text.size()) == 0) {
            return static_cast<Language>(i);
        }
    }
    return std::nullopt;
}

}  // namespace

std::string_view LanguageName(Language language) { return kLanguages[static_cast<std::size_t>(language)].name; }

std::optional<Language> LanguageNamed(std::string_view name) { return FindBy(&Entry::name, name); }

Language LanguageOfLocale(std::string_view locale) {
    // "pt_BR.UTF-8" is cut at the underscore to "pt", which gives Portuguese. Without a separator
    // the whole text is the code.
    const std::string_view code = locale.substr(0, locale.find_first_of("_-.@:"));
    if (code.empty() || code == "C" || code == "POSIX") return Language::English;
    return FindBy(&Entry::code, code).value_or(Language::Unknown);
}

}  // namespace vorandel
