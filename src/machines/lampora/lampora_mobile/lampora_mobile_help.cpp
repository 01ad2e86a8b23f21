/*
 * Fills the help book with four tabs of text and pictures. The pictures are made from the
 * cabinet's own parts: the Draw functions take a card face, a globe, a badge or the speed
 * controls, enlarge it and put it in a fixed state. WriteHelp hands these functions to the pages
 * as callbacks, so a change to the shared parts shows up in the help as well.
 */
#include "bingo/rules/round_rules.h"
#include "engine/draw/canvas.h"
#include "foundation/cards/patterns.h"
#include "foundation/formatter_utils.h"
#include "foundation/kit/kit.h"
#include "foundation/prefs.h"
#include "machines/common/help_pages.h"
#include "machines/lampora/lampora_mobile/cartela_lampora_mobile.h"
#include "machines/lampora/lampora_mobile/lampora_mobile_art.h"
#include "machines/lampora/lampora_mobile/sorteador_lampora_mobile.h"
#include "machines/lampora/lampora_mobile/speed_bar_lampora_mobile.h"

namespace vorandel::lampora_mobile {
namespace {

// Place 0 puts badge 1 on the sample. A caller that leaves `win` empty gives no amount of its own;
// DrawJackpot is the one that passes it.
ColorCard& AddSampleCard(Node& picture, float y, CellSet marked, PatternId pattern, std::string win = {}) {
    CartelaLamporaMobile& card = AddCardFace(picture, {0, y}, 0);
    card.node().scale = Uniform(1.2f);
    return ShowSample(card, marked, pattern, std::move(win));
}

SorteadorLamporaMobile& AddSampleGlobe(Node& picture, Vec2 position, float scale) {
    SorteadorLamporaMobile& globe = AddGlobe(picture, position);
    globe.node().scale = Uniform(scale);
    return globe;
}

void DrawGame(Node& picture) {
    AddSampleCard(picture, -44, rect3x5::kV | CellSet{2, 9}, PatternId::V);
    // Takes the numbers from the V alone, not from the two cells that the card has marked on top
    // of it.
    AddHelpBalls(picture, SampleNumbers(rect3x5::kV), 100, 76);
}

void DrawNearMiss(Node& picture) {
    // Cell 10 stays unmarked, which makes it the one that the pattern is waiting for.
    AddSampleCard(picture, 0, (rect3x5::kQuadrado - CellSet{10}) | CellSet{14}, PatternId::Quadrado);
}

void DrawSpeed(Node& picture) {
    Node& controls = AddSpeedControls(picture, {0, -64}).node();
    controls.scale = Uniform(1.7f);
    // Without this the enlarged keys would catch touches on the page, although nothing is
    // connected to them here.
    controls.Add<CanvasGroup>().blocksRaycasts = false;
    kit::Bob(AddImage(picture, "lamporamobile/mascot", {-150, 72}, {84, 90}).node());
    AddHelpBalls(picture.AddChild("balls", {56, 0}), {21, 64, 97}, 68, 84);
}

void DrawExtraBalls(Node& picture) {
    AddSampleGlobe(picture, {0, 58}, 1.6f).showExtraPrice(14);
    AddHelpBalls(picture, {58, 16, 33, 79}, -108, 74);
}

void DrawPeek(Node& picture) {
    kit::Pulse(AddImage(picture, "lamporamobile/heart", {0, 96}, {126, 112}).node(), 1.15f);
    float x = -144;
    for (const float uncovered : {0.0f, 0.44f, 1.0f}) {
        SorteadorLamporaMobile& globe = AddSampleGlobe(picture, {x, -56}, 1.1f);
        globe.preparaFilar(kSampleNumbers.back());
        // Set after `preparaFilar`, so that this pose is the one that stays. The lid travels 108
        // down, so the three globes show it at 0, about -47.5 and -108: shut, nearly half open and
        // gone.
        globe.mascaraFilar->position = globe.mascaraEndPos * uncovered;
        x += 144;
    }
}

// The card's win is the jackpot that its Bingo takes, not the pay table's value.
void DrawJackpot(Node& picture) {
    const std::string jackpot = FormatterUtils::ToStringNumber(Prefs::GetJackpot());
    AddJackpotStrip(picture, {0, 140}).text = jackpot;
    for (int place = 0; place < kJackpotCards; ++place) {
        // 1.5 is half of 4 - 1 and centres four badges, at -126, -42, 42 and 126. Another number
        // of jackpot cards needs another offset.
        AddCardBadge(picture, {84 * (static_cast<float>(place) - 1.5f), 70}, place).scale = Uniform(1.9f);
    }
    AddSampleCard(picture, -64, rect3x5::kFull, PatternId::Full, jackpot);
}

}  // namespace

// The texts spell out the rules' figures (30 balls, numbers to 99, 8 cards, 10 extra balls, four
// speeds, a bet of 25), and nothing derives them. A change to a rule has to be made here by hand
// too.
void WriteHelp(HelpBook& book) {
    const Builder game =
        TopicPage("O sorteio",
                  {"Cada jogada sorteia 30 bolas, de 1 a 99. Uma bola pode marcar várias das 8 cartelas.",
                   "Complete uma figura da tabela para ganhar o prêmio dela.",
                   "Toque numa cartela para fechá-la ou abri-la. Você só aposta nas abertas."},
                  DrawGame);
    const Builder speed = TopicPage(
        "No seu ritmo",
        {"As duas teclas do aparelho escolhem entre quatro velocidades.",
         "Você pode trocar de velocidade no meio do sorteio.", "Com o turbo ligado, o sorteio é sempre rápido."},
        DrawSpeed);
    const Builder extras = TopicPage("Bolas extras",
                                     {"Se faltar um número para qualquer figura, o globo vende até 10 bolas.",
                                      "Quanto maiores os prêmios ao seu alcance, maior o preço.",
                                      "Sem moedas? Use o prêmio da jogada para continuar comprando."},
                                     DrawExtraBalls);
    // The three touches in the text have to match the number of `fila` calls that it takes to end
    // a peek.
    const Builder peek = TopicPage(
        "Espiando a bola",
        {"A um número do Bingo, a cartela acende o coração.", "Daí em diante, cada bola extra chega escondida.",
         "Pague uma vez e toque mais três em Extra para descobri-la."},
        DrawPeek);
    const Builder jackpot = TopicPage(
        "O acumulado",
        {"Abra as cartelas 1 a 4, as das estrelas, e aposte 25 ou mais por cartela.",
         "Faça Bingo nas 30 bolas do sorteio e leve o acumulado.", "Nas bolas extras, o Bingo paga o valor da tabela."},
        DrawJackpot);

    book.AddTab({"comoJogar", "Como jogar", {game, NearMissPage(DrawNearMiss), speed, ControlsPage(), AutoPlayPage()}});
    book.AddTab(PrizesTab(kLamporaMobileCard, kOrange));
    book.AddTab({"bolasExtras", "Bolas extras", {extras, peek}});
    book.AddTab({"acumulado", "Acumulado", {jackpot}});
}

}  // namespace vorandel::lampora_mobile
