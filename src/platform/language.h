// The languages that a device can report. The game is translated into the first three.
#pragma once

#include <optional>
#include <string_view>

namespace vorandel {

enum class Language {
    Portuguese,
    English,
    Spanish,
    Arabic,
    Catalan,
    Chinese,
    Czech,
    Danish,
    Dutch,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hungarian,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Norwegian,
    Polish,
    Romanian,
    Russian,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
    Unknown,
};

// The English name, which is also what is stored: "Portuguese".
std::string_view LanguageName(Language language);
// Case is ignored.
std::optional<Language> LanguageNamed(std::string_view name);
// The language of a locale such as "pt_BR.UTF-8".
Language LanguageOfLocale(std::string_view locale);

}  // namespace vorandel
