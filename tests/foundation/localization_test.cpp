/*
 * Checks translation twice: lookups against a small table written into the test, and the shipped
 * tables themselves for completeness. A row holds the Portuguese text, which is also the key, then
 * English, then Spanish.
 */
#include <gmock/gmock.h>

#include "engine/core/assets.h"
#include "foundation/csv.h"
#include "foundation/localization_manager.h"
#include "foundation/strings.h"
#include "support/bare_services.h"

namespace vorandel {
namespace {

using testing::ElementsAre;

class LocalizationTest : public testing::Test, protected BareServices {};

TEST_F(LocalizationTest, ALookupGivesTheTranslationOrElseTheKey) {
    // The text opens with a UTF-8 byte order mark, which would otherwise become part of the first
    // key. It also mixes line endings and has a blank line, a repeated key, short rows and a
    // quoted cell with a comma, doubled quotes and a line break.
    services.Emplace<LocalizationManager>(LocalizationSettings{},
                                          "\xEF\xBB\xBF"
                                          "Prêmio,Prize,Premio\r\n"
                                          "Prêmio,Second,Segundo\n\n"
                                          "Jogar,Play,Jugar\nJOGAR,PLAY,JUGAR\n"
                                          "Vazio,,Vacío\nCurto,Short\nSozinho\n"
                                          "\"Sim, \"\"já\"\"\nagora\",\"Yes, now\",Sí");
    // An exact match wins over one that ignores case: JOGAR gives PLAY, but jogar falls back to
    // the first row, Play. An empty cell gives empty text, whereas an absent cell gives the key as
    // it was asked for.
    const struct {
        Language language;
        const char* key;
        const char* text;
    } cases[] = {
        {Language::English, "Prêmio", "Prize"},     {Language::Spanish, "PRÊMIO", "Premio"},
        {Language::Portuguese, "PRÊMIO", "PRÊMIO"}, {Language::French, "Prêmio", "Prêmio"},
        {Language::English, "JOGAR", "PLAY"},       {Language::English, "jogar", "Play"},
        {Language::English, "Vazio", ""},           {Language::Spanish, "Curto", "Curto"},
        {Language::English, "Sozinho", "Sozinho"},  {Language::English, "Sim, \"já\"\nagora", "Yes, now"},
        {Language::Portuguese, "Falta", "Falta"},   {Language::English, "1.000", "1.000"},
    };
    for (const auto& [language, key, text] : cases) {
        LocalizationManager::SwitchLanguage(language);
        EXPECT_EQ(LocalizationManager::Get(key), text);
    }
    EXPECT_EQ(LocalizationManager::Get({"Jogar", ": ", "Prêmio"}), "Play: Prize");
    // A backslash followed by n in the key stands for the line break in the table.
    EXPECT_TRUE(LocalizationManager::Has("Sim, \"já\"\\nagora"));
    EXPECT_EQ(LocalizationManager::GetLanguageCode(Language::French), "pt");
    // The list is sorted, not in order of asking, and leaves out the number 1.000 and the
    // separator.
    EXPECT_THAT(LocalizationManager::instance().missingKeys(), ElementsAre("Falta", "Sozinho"));
}

TEST_F(LocalizationTest, EveryShippedTextHasOneTranslationIntoEachLanguage) {
    const Assets& assets = AppState<Assets>();
    std::map<std::string, std::pair<CsvRow, std::string>> firstSeen;
    for (const std::string& file : assets.List("text")) {
        for (const CsvRow& row : ReadCsv(assets.ReadText(file).value())) {
            EXPECT_EQ(row.size(), 3u) << file << ": " << row[0];
            for (const std::string& cell : row) EXPECT_NE(Trim(cell), "") << file << ": " << row[0];
            // Keeps the first row for a key, so a key may recur in another file as long as all its
            // cells agree.
            const auto& [firstRow, firstFile] = firstSeen.try_emplace(row[0], row, file).first->second;
            EXPECT_EQ(row, firstRow) << file << " disagrees with " << firstFile;
        }
    }
    // Without this the test would pass when no file is found.
    EXPECT_FALSE(firstSeen.empty());
}

}  // namespace
}  // namespace vorandel
