/*
 * Writes the machine's help into a HelpBook. WriteHelp pairs each topic's sentences with a drawing
 * function, wraps them as page builders and then files the builders under tabs. The drawing
 * functions only add nodes to the picture they are given, and they use the machine's own art and
 * card face, so a change to either shows up here too.
 */
#include "engine/draw/image.h"
#include "foundation/formatter_utils.h"
#include "foundation/kit/kit.h"
#include "foundation/prefs.h"
#include "machines/common/help_pages.h"
#include "machines/tessaron_corimba_ondessa/ondessa/cartela_ondessa.h"
#include "machines/tessaron_corimba_ondessa/ondessa/ondessa_layout.h"

namespace vorandel::ondessa {
namespace {

constexpr Color kCoral = Rgb(0xff7a6a);

// Passing no machine makes AddCardFace write the pay table's figures itself and leave the
// machine's prize lists alone, so the card can stand on a help page by itself. The sample numbers
// follow the face's cell order, down each column of three and then on to the next.
void AddSampleCard(Node& picture, Vec2 at, float scale) {
    CartelaOndira& card = AddCardFace(picture, at, nullptr);
    card.node().scale = Uniform(scale);
    card.setAposta(1);
    for (int cell = 0; cell < std::ssize(kSampleNumbers); ++cell) card.setNum(cell, kSampleNumbers[cell]);
}

void DrawGame(Node& picture) {
    AddImage(picture, "ondessa/logo", {-156, 128}, {130, 46});
    AddSampleCard(picture, {0, -30}, 0.95f);
    AddHelpBalls(picture.AddChild("balls", {72, 0}), {7, 24, 46, 72, 88}, 128, 50);
}

void DrawNearMiss(Node& picture) {
    // Twice the 50 by 58 of a stone on the card, so the proportions stay the same.
    AddImage(picture, "ondessa/stone_blink", {-60, 0}, {100, 116});
    AddImage(picture, "ondessa/stone_marked", {60, 0}, {100, 116});
}

// The oyster, the rack under it and the button under that, all within the picture's space.
void DrawExtraBalls(Node& picture) {
    // The oyster's box spans y 0 to 170 and the rack's -112 to 0, so the two meet without
    // overlapping.
    AddImage(picture, "ondessa/oyster_open", {0, 85}, {232, 170});
    AddImage(picture, "ondessa/extras_rack", {0, -56}, {412, 112});
    AddImage(picture, "ondessa/button_extra", {0, -136});
}

void DrawPeek(Node& picture) {
    float x = -150;
    // The lid art is numbered from 1, and the steps of 100 from -150 put the four at -150, -50, 50
    // and 150, centred on the picture.
    for (int lid = 1; lid <= 4; lid += 1) {
        AddImage(picture, "ondessa/peek_base", {x, 0}, {150, 110});
        AddImage(picture, "ondessa/peek_lid_" + std::to_string(lid), {x, 0}, {64, 64});
        x += 100;
    }
}

// The two sea horses keep the pearl between them, clear of the sentences beside the picture.
void DrawBonus(Node& picture) {
    AddImage(picture, "ondessa/character_11", {-150, 0}, {135, 180});
    AddImage(picture, "ondessa/pearl", {0, 30}, {80, 80});
    AddImage(picture, "ondessa/character_10", {150, 0}, {135, 180});
}

void DrawJackpot(Node& picture) {
    Node& plaque = AddImage(picture, "ondessa/plaque", {0, 90}).node();
    // The text hangs from the plaque, so its place is measured from the plaque's centre and not
    // the picture's. The amount is the stored jackpot at the moment of drawing.
    AddText(plaque, FormatterUtils::ToStringNumber(Prefs::GetJackpot()), kit::Counter(36), {0, -8}, {256, 40});
    AddImage(picture, "ondessa/plaque_off", {0, -40});
}

}  // namespace

void WriteHelp(HelpBook& book) {
    // The figures in these sentences are plain text, so a change to the draw, the offer or the
    // jackpot's conditions has to be repeated here by hand.
    const Builder game = TopicPage("O sorteio",
                                   {"Cada jogada sorteia 33 bolas, de 1 a 90, que saem da ostra.",
                                    "Depois do sorteio, cada cartela mostra as figuras que completou, uma de cada vez.",
                                    "Toque numa cartela para fechá-la ou abri-la. Você só aposta nas abertas."},
                                   DrawGame);
    const Builder extras =
        TopicPage("Bolas extras",
                  {"Se faltar um número para uma figura, a máquina vende até 10 bolas.",
                   "O primeiro toque em Extra recolhe as bolas e mostra os lugares das extras; o próximo compra.",
                   "Quanto maiores os prêmios ao seu alcance, maior o preço."},
                  DrawExtraBalls);
    const Builder peek = TopicPage("Espiando a bola",
                                   {"A um número do Bingo, cada bola extra chega escondida.",
                                    "Pague uma vez e toque mais quatro em Extra para descobri-la."},
                                   DrawPeek);
    const Builder bonus =
        TopicPage("Jogos de bônus",
                  {"O perímetro leva ao jogo do perímetro.", "O duplo triângulo leva ao jogo das ostras ou ao da roda.",
                   "As moedas dos bônus não dependem da aposta e entram no prêmio da jogada."},
                  DrawBonus);
    const Builder jackpot = TopicPage(
        "O acumulado",
        {"Abra as quatro cartelas e aposte 25 ou mais por cartela.",
         "Faça Bingo nas 29 primeiras bolas e leve o acumulado.", "Depois disso, o Bingo paga o valor da tabela."},
        DrawJackpot);

    book.AddTab({"comoJogar", "Como jogar", {game, NearMissPage(DrawNearMiss), ControlsPage(), AutoPlayPage()}});
    // The prizes tab is made from the same rule table that lays out the card's pay column.
    book.AddTab(PrizesTab(kOndessaCard, kCoral));
    book.AddTab({"bolasExtras", "Bolas extras", {extras, peek}});
    book.AddTab({"bonus", "Bônus", {bonus}});
    book.AddTab({"acumulado", "Acumulado", {jackpot}});
}

}  // namespace vorandel::ondessa
