/*
 * Loads translation rows from CSV and returns the text of a key in the language that Prefs holds.
 * The static functions work on the one shared instance. The cell after the key belongs to the
 * first entry of settings_.languages, the next cell to the second, and so on. A key without a
 * translation comes back as it is.
 */
#include "foundation/localization_manager.h"

#include <algorithm>
#include <cctype>

#include "engine/core/assets.h"
#include "engine/core/services.h"
#include "foundation/csv.h"
#include "foundation/prefs.h"
#include "foundation/strings.h"

namespace vorandel {
namespace {

bool HasWords(std::string_view text) {
    // Taken as unsigned char because isalpha is undefined for negative values, which the bytes of
    // accented letters can be.
    return std::ranges::any_of(text, [](unsigned char c) { return std::isalpha(c) != 0; });
}

}  // namespace

LocalizationManager::LocalizationManager() {
    const Assets& assets = AppState<Assets>();
    for (const std::string& file : assets.List("text")) {
        if (file.ends_with(".csv")) LoadTranslations(assets.ReadText(file).value_or(""));
    }
}

LocalizationManager::LocalizationManager(LocalizationSettings settings, std::string_view csv)
    : settings_(std::move(settings)) {
    LoadTranslations(csv);
}

LocalizationManager& LocalizationManager::instance() { return AppState<LocalizationManager>(); }

std::string LocalizationManager::Get(std::string_view key) { return instance().GetLocalized(key); }

std::string LocalizationManager::Get(std::initializer_list<std::string_view> keys) {
    std::string joined;
    // A key without a row stands for itself, so ": " can be passed between two keys.
    for (const std::string_view key : keys) joined += Get(key);
    return joined;
}

bool LocalizationManager::Has(std::string_view key) {
    return instance().Find(ReplaceAll(std::string(key), "\\n", "\n")) != nullptr;
}

std::string LocalizationManager::GetLanguageCode(Language language) {
    const LocalizationSettings& settings = instance().settings_;
    const auto found = std::ranges::find(settings.languages, language, &LanguageData::language);
    return (found != settings.languages.end() ? *found : settings.defaultLanguage).code;
}

void LocalizationManager::SwitchLanguage(Language language, bool updateLocalizedTexts) {
    // Saved before the signal, so that listeners which fetch their texts again get the new
    // language.
    Prefs::SetLanguage(language);
    if (updateLocalizedTexts) instance().onUpdateLocalizedTexts.Emit();
}

void LocalizationManager::LoadTranslations(std::string_view csv) {
    for (const CsvRow& cells : ReadCsv(csv)) {
        if (cells.size() < 2) continue;
        // Of two rows with one key, the first counts.
        const auto row = rows_.try_emplace(cells.front(), cells.begin() + 1, cells.end()).first;
        // Stores an address inside rows_, which therefore has to keep its elements in place as it
        // grows. Of "Play" and "PLAY", the one loaded first answers for a spelling such as "play".
        if (settings_.ignoreCaseKey) rowsByUpperCase_.try_emplace(ToUpperInvariant(row->first), &row->second);
    }
}

const LocalizationManager::Translations* LocalizationManager::Find(std::string_view key) const {
    if (const auto exact = rows_.find(key); exact != rows_.end()) return &exact->second;
    const auto alike = rowsByUpperCase_.find(ToUpperInvariant(key));
    return alike != rowsByUpperCase_.end() ? alike->second : nullptr;
}

std::string LocalizationManager::GetLocalized(std::string_view key) {
    const Translations* row = Find(key);
    if (!row) {
        // Keys without a letter, such as "10:30", aren't recorded as missing.
        if (HasWords(key)) missingKeys_.emplace(key);
        return std::string(key);
    }
    const Language language = Prefs::GetLanguage();
    // A row may be shorter than the list of languages: with three languages and two cells, the
    // third language gets the key.
    const std::size_t columns = std::min(row->size(), settings_.languages.size());
    for (std::size_t column = 0; column < columns; ++column) {
        if (settings_.languages[column].language == language) return (*row)[column];
    }
    return std::string(key);
}

}  // namespace vorandel
