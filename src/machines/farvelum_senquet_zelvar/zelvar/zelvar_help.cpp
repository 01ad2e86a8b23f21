/*
 * Writes the machine's help: small functions draw the pictures, and `WriteHelp` pairs them with
 * their texts and sorts the pages into four tabs. The sample cards come from `AddCardFace`, which
 * the cabinet uses too, so a change to the card's look shows in both.
 */
#include "foundation/cards/patterns.h"
#include "foundation/formatter_utils.h"
#include "foundation/kit/kit.h"
#include "foundation/prefs.h"
#include "machines/common/help_pages.h"
#include "machines/farvelum_senquet_zelvar/zelvar/cartela_zelvar.h"
#include "machines/farvelum_senquet_zelvar/zelvar/zelvar_art.h"

namespace vorandel::zelvar {
namespace {

void DrawGame(Node& picture) { ShowSampleGame(picture, AddCardFace(picture, {0, -44}), 124, 70); }

void DrawNearMiss(Node& picture) { ShowSampleNearMiss(AddCardFace(picture, {})); }

void DrawExtraBalls(Node& picture) {
    AddImage(picture, "zelvar/super_ball", {-90, 20});
    AddHelpBalls(picture, {58, 16, 33, 79}, -96, 64);
    // A ball paid for under the porthole's shutters, the first of them open.
    AddHelpBall(picture, 47, {90, 20}, 100);
    // At the ball's own place and added after it, so that the shutters lie over the number.
    AddImage(picture, "zelvar/peek_step_1", {90, 20});
}

void DrawFreePlays(Node& picture) {
    // The cells and the pattern's id are passed separately and must name the same figure.
    ShowSample(AddCardFace(picture, {0, -40}), rect3x5::kMira, PatternId::Mira);
    AddImage(picture, "zelvar/free_play", {0, 116}, {180, 66});
}

void DrawJackpot(Node& picture) {
    // Read each time the picture is drawn, so the sample shows the jackpot as it then stands.
    const std::string jackpot = FormatterUtils::ToStringNumber(Prefs::GetJackpot());
    ShowSample(AddCardFace(picture, {0, -50}), rect3x5::kFull, PatternId::Full, jackpot);
}

}  // namespace

// The figures in these texts are written by hand: 33 balls, 10 extras, three presses, 2 free
// plays, a bet of 25, the 29th ball. A change to the rules must be made here as well.
void WriteHelp(HelpBook& book) {
    const Builder game = TopicPage("O sorteio",
                                   {"O foguete dispara 33 bolas, de 1 a 90, que marcam as suas cartelas.",
                                    "Complete uma figura da tabela para ganhar o prêmio dela.",
                                    "Toque numa cartela para fechá-la ou abri-la. Você só aposta nas abertas."},
                                   DrawGame);
    const Builder extras =
        TopicPage("Bolas extras",
                  {"Se faltar um número para uma figura, o foguete vende até 10 bolas extras.",
                   "Ao abrir a oferta, a sorte pode fazer de algumas delas super bolas, que saem grátis.",
                   "A um número da cartela cheia, e sempre na 10ª bola, você a descobre em três toques."},
                  DrawExtraBalls);
    const Builder freePlays =
        TopicPage("Jogadas grátis",
                  {"Cada cartela que fizer a Mira ganha 2 jogadas grátis para as próximas partidas.",
                   "Enquanto houver jogada grátis, a oferta de bolas extras não abre.",
                   "Ao sair da máquina, as jogadas grátis se perdem."},
                  DrawFreePlays);
    const Builder jackpot = TopicPage("O acumulado",
                                      {"Abra as 4 cartelas e aposte 25 ou mais em cada uma para acender a placa.",
                                       "Faça cartela cheia até a 29ª bola e leve o acumulado.",
                                       "Depois dela, a cartela cheia paga o valor da tabela."},
                                      DrawJackpot);

    book.AddTab({"comoJogar", "Como jogar", {game, NearMissPage(DrawNearMiss), ControlsPage(), AutoPlayPage()}});
    // Built from the card's own rules, unlike the texts above, so it needs no figures here.
    book.AddTab(PrizesTab(kZelvarCard, kLime));
    book.AddTab({"bolasExtras", "Bolas extras", {extras, freePlays}});
    book.AddTab({"acumulado", "Acumulado", {jackpot}});
}

}  // namespace vorandel::zelvar
