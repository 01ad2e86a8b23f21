// Translation. The game is written in Portuguese, and each Portuguese text is its own key into one table made of all
// the files in assets/text. Whatever is missing, a lookup gives the key.
#pragma once

#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/signal.h"
#include "platform/language.h"

namespace vorandel {

struct LanguageData {
    Language language;
    std::string code;
};

struct LocalizationSettings {
    // The language of the keys.
    LanguageData defaultLanguage = {Language::Portuguese, "pt"};
    // The columns that follow the key.
    std::vector<LanguageData> languages = {{Language::English, "en"}, {Language::Spanish, "es"}};
    // A key without a row of its own takes the first row that differs from it only in case.
    bool ignoreCaseKey = true;
};

class LocalizationManager {
public:
    // With the game's own table.
    LocalizationManager();
    LocalizationManager(LocalizationSettings settings, std::string_view csv);

    static LocalizationManager& instance();

    // In the current language.
    static std::string Get(std::string_view key);
    // The texts of all the keys, with nothing between them.
    static std::string Get(std::initializer_list<std::string_view> keys);
    // Here the key may spell a line break as a backslash and "n".
    static bool Has(std::string_view key);
    static std::string GetLanguageCode(Language language);
    static void SwitchLanguage(Language language, bool updateLocalizedTexts = true);

    // The keys with words in them that were looked up, in any language, and have no row. The lab fails on these.
    const std::set<std::string, std::less<>>& missingKeys() const { return missingKeys_; }

    // Translated labels refresh themselves on this.
    Signal<> onUpdateLocalizedTexts;

private:
    using Translations = std::vector<std::string>;

    void LoadTranslations(std::string_view csv);
    const Translations* Find(std::string_view key) const;
    std::string GetLocalized(std::string_view key);

    LocalizationSettings settings_;
    std::map<std::string, Translations, std::less<>> rows_;
    std::map<std::string, const Translations*> rowsByUpperCase_;
    std::set<std::string, std::less<>> missingKeys_;
};

inline std::string Localized(std::string_view key) { return LocalizationManager::Get(key); }

}  // namespace vorandel
