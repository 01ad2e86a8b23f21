/*
 * Draws the help pages and files them under tabs, with pictures built from the same card, door and
 * plaque as the cabinet, so a change to those pieces shows in both. Each Draw function fills one
 * page's picture node, and WriteHelp hands it to a page builder and adds the tabs in order. The
 * numbers in the texts are typed by hand, so they have to be kept in step with the rules.
 */
#include "foundation/cards/patterns.h"
#include "foundation/formatter_utils.h"
#include "foundation/kit/kit.h"
#include "foundation/prefs.h"
#include "machines/common/help_pages.h"
#include "machines/lampora/lampora/cartela_lampora.h"
#include "machines/lampora/lampora/lampora_art.h"

namespace vorandel::lampora {
namespace {

// Imitates the cabinet's closed door without its ControlePorta, so nothing slides or blinks; the
// frame goes on after the plate to cover its edges.
Node& AddSampleDoor(Node& picture, Vec2 position, const std::string& price) {
    Node& door = picture.AddChild("door", position);
    door.scale = Uniform(1.3f);
    AddDoorPlate(door).text = price;
    AddImage(door, "lampora/window_frame");
    AddGlow(door, "lampora/door_neon", {}, {}, kMagenta);
    return door;
}

void DrawGame(Node& picture) { ShowSampleGame(picture, AddCardFace(picture, {0, -44}), 124, 70); }

void DrawNearMiss(Node& picture) { ShowSampleNearMiss(AddCardFace(picture, {})); }

void DrawExtraBalls(Node& picture) {
    AddSampleDoor(picture, {0, 52}, "14");
    AddHelpBalls(picture, {58, 16, 33, 79}, -108, 74);
}

void DrawFilarBall(Node& picture) {
    // The price is empty because the suspense picture takes its place, at {0, -4} on the plate.
    AddImage(AddSampleDoor(picture, {84, 0}, ""), "lampora/suspense", {0, -4});
    kit::Pulse(AddImage(picture, "lampora/heart", {-118, 0}, {130, 120}).node(), 1.15f);
}

// The card's win is the jackpot that its Bingo takes, not the pay table's value.
void DrawJackpot(Node& picture) {
    const std::string jackpot = FormatterUtils::ToStringNumber(Prefs::GetJackpot());
    ShowSample(AddCardFace(picture, {0, -50}), rect3x5::kFull, PatternId::Full, jackpot);
    Node& plaque = picture.AddChild("plaque", {0, 122});
    plaque.scale = Uniform(1.25f);
    AddLitPlaque(plaque).text = jackpot;
}

}  // namespace

void WriteHelp(HelpBook& book) {
    const Builder game = TopicPage("O sorteio",
                                   {"Cada jogada sorteia 30 bolas, de 1 a 90, e marca as suas cartelas.",
                                    "Complete uma figura da tabela para ganhar o prêmio dela.",
                                    "Toque numa cartela para fechá-la ou abri-la. Você só aposta nas abertas."},
                                   DrawGame);
    const Builder extras =
        TopicPage("Bolas extras",
                  {"Se faltar um número para a Cruz ou uma figura maior, a porta vende até 10 bolas.",
                   "Quanto maiores os prêmios ao seu alcance, maior o preço.",
                   "Sem moedas? Use o prêmio da jogada para continuar comprando."},
                  DrawExtraBalls);
    // The text counts three presses in all, one to pay and two more, which must agree with the
    // three steps of ControlePorta's peek_.
    const Builder filar = TopicPage("A bola do coração",
                                    {"A um número de um dos quatro maiores prêmios, a cartela acende o coração.",
                                     "Com ele aceso, você pode comprar uma 11ª bola extra.",
                                     "Pague uma vez e toque mais duas para abrir a porta devagar."},
                                    DrawFilarBall);
    // Four cards at 25 make 100 the smallest total bet that the text names for a live jackpot.
    const Builder jackpot = TopicPage(
        "O acumulado",
        {"Abra as 4 cartelas e aposte 25 ou mais em cada uma para acender a placa.",
         "Faça Bingo nas 30 bolas do sorteio e leve o acumulado.", "Nas bolas extras, o Bingo paga o valor da tabela."},
        DrawJackpot);

    book.AddTab({"comoJogar", "Como jogar", {game, NearMissPage(DrawNearMiss), ControlsPage(), AutoPlayPage()}});
    // Built from the table that the cabinet's pay tiles also read, so both show the same prizes.
    book.AddTab(PrizesTab(kLamporaCard, kCyan));
    book.AddTab({"bolasExtras", "Bolas extras", {extras, filar}});
    book.AddTab({"acumulado", "Acumulado", {jackpot}});
}

}  // namespace vorandel::lampora
