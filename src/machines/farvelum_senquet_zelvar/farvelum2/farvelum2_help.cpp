/*
 * Writes the machine's help as four tabs of pages, whose pictures are sample cards and pieces of
 * the cabinet. WriteHelp pairs each topic's text with one of the Draw functions, which it passes
 * on without calling, then adds the tabs in reading order. The sample cards come from AddCardFace,
 * which the cabinet uses too, so a change to the card's look shows in both.
 */
#include "foundation/cards/patterns.h"
#include "foundation/formatter_utils.h"
#include "foundation/kit/kit.h"
#include "foundation/prefs.h"
#include "machines/common/help_pages.h"
#include "machines/farvelum_senquet_zelvar/farvelum2/cartela_farvelum.h"
#include "machines/farvelum_senquet_zelvar/farvelum2/farvelum2_art.h"

namespace vorandel::farvelum2 {
namespace {

void DrawGame(Node& picture) { ShowSampleGame(picture, AddCardFace(picture, {0, -44}), 132, 64); }

void DrawNearMiss(Node& picture) { ShowSampleNearMiss(AddCardFace(picture, {})); }

void DrawExtraBalls(Node& picture) {
    AddImage(picture, "farvelum2/marks_panel", {0, -70});
    // The shelf's ten seats, the fourth ball's made free.
    for (int slot = 0; slot < 10; ++slot) {
        // Seats run from x -180 to 180, 40 apart, so slot 3 is at -60. The count, start and pitch
        // repeat those of the cabinet's shelf by hand and must follow them.
        const Vec2 seat{-180.0f + 40.0f * static_cast<float>(slot), -70};
        AddImage(picture, slot == 3 ? "farvelum2/mark_free" : "farvelum2/mark", seat);
    }
    AddImage(picture, "farvelum2/price_board", {0, 50});
    kit::Label(picture, "GRÁTIS", kit::Counter(36), {0, 50}, {136, 44});
}

void DrawTwoLines(Node& picture) {
    ShowSample(AddCardFace(picture, {}), kFarvelum2Card[PatternId::Dupla].cells, PatternId::Dupla);
}

void DrawJackpot(Node& picture) {
    // Read when the picture is drawn, so the sign shows the jackpot of the moment and not a fixed
    // sum.
    const std::string jackpot = FormatterUtils::ToStringNumber(Prefs::GetJackpot());
    ShowSample(AddCardFace(picture, {0, -30}), rect3x5::kFull, PatternId::Full, jackpot);
}

}  // namespace

void WriteHelp(HelpBook& book) {
    // The figures in these texts are written out, not read from the rules: the 30 balls, the 10
    // extras and the stakes need changing here if the game's change.
    const Builder game = TopicPage("O sorteio",
                                   {"O gatinho solta 30 bolas, de 1 a 90, que marcam as suas cartelas.",
                                    "Complete uma figura da tabela para ganhar o prêmio dela.",
                                    "Toque numa cartela para fechá-la ou abri-la. Você só aposta nas abertas."},
                                   DrawGame);
    const Builder lines = TopicPage("Duas linhas",
                                    {"A primeira linha paga 3 vezes a aposta; com a segunda, as duas pagam mais 100.",
                                     "Uma figura maior que contém uma linha toma o lugar dela."},
                                    DrawTwoLines);
    const Builder extras =
        TopicPage("Bolas extras",
                  {"Se faltar um número para uma figura, o gatinho vende até 10 bolas extras.",
                   "Ao abrir a oferta, a sorte pode fazer algumas delas grátis: o gatinho toma o lugar da margarida."},
                  DrawExtraBalls);
    const Builder jackpot = TopicPage("O acumulado",
                                      {"Abra as 4 cartelas e aposte 25 ou mais em cada uma para acender a placa.",
                                       "Faça cartela cheia até a 30ª bola e leve o acumulado.",
                                       "Depois dela, a cartela cheia paga o valor da tabela."},
                                      DrawJackpot);

    book.AddTab({"comoJogar", "Como jogar", {game, NearMissPage(DrawNearMiss), ControlsPage(), AutoPlayPage()}});
    // Built from the card's rules themselves, so this tab needs no text here.
    book.AddTab(PrizesTab(kFarvelum2Card, kSky));
    book.AddTab({"bolasExtras", "Bolas extras", {lines, extras}});
    book.AddTab({"acumulado", "Acumulado", {jackpot}});
}

}  // namespace vorandel::farvelum2
