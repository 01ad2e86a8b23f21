/*
 * Builds the help book's four tabs: how to play, the prizes, the extra balls and the jackpot.
 * WriteHelp pairs each page's texts with one of the Draw functions below, which fill the node they
 * are handed with a picture. The prize list is derived from the same pay table that the machine
 * uses, with NameOf and PictureOf supplying a title and a set of cells for each row. The current
 * letter and the jackpot amount come from Prefs.
 */
#include "bingo/rules/rect5x5_rules.h"
#include "engine/draw/image.h"
#include "foundation/cards/patterns.h"
#include "foundation/formatter_utils.h"
#include "foundation/kit/kit.h"
#include "foundation/prefs.h"
#include "machines/common/help_pages.h"
#include "machines/farvelum_senquet_zelvar/farvelum3/cartela_fvo3.h"
#include "machines/farvelum_senquet_zelvar/farvelum3/farvelum3_art.h"

namespace vorandel::farvelum3 {
namespace {

using enum Rect5x5Pattern;
using namespace rect5x5;

constexpr int kSquareRows = 5;

// By tier. The lines' tiers show as many complete lines.
const char* NameOf(Rect5x5Pattern id) {
    switch (id) {
        case QuatroCantos: return "Quatro cantos";
        case DuasLinhas: return "Duas linhas";
        case Cruz: return "Cruz";
        case Quadrado: return "Quadrado";
        case Xadrez: return "Xadrez";
        case TresLinhas: return "Três linhas";
        case Letra: return "Letra da vez";
        case Velha: return "Jogo da velha";
        case Perimetro: return "Perímetro";
        case QuatroLinhas: return "Quatro linhas";
        case Bingo: return "Bingo";
        case Cheia: return "Cartela cheia";
        case Farvelum: return "FARVELUM";
    }
    // Reached only by an id without a case above, which then gets an empty title rather than a
    // failure.
    return "";
}

CellSet PictureOf(Rect5x5Pattern id) {
    switch (id) {
        case QuatroCantos: return kCantos;
        case DuasLinhas: return kLinhas[0] | kLinhas[4];
        case Cruz: return kCruz;
        case Quadrado: return kQuadrado;
        case Xadrez: return kXadrez;
        case TresLinhas: return kLinhas[0] | kLinhas[2] | kLinhas[4];
        // The letter's shape follows the stored letter at the moment of the call, so the prize
        // page shows the one in force when the book is written.
        case Letra: return kLetters[static_cast<std::size_t>(Prefs::GetLetra())].cells;
        case Velha: return kVelha;
        case Perimetro: return kPerimetro;
        case QuatroLinhas: return kLinhas[0] | kLinhas[1] | kLinhas[3] | kLinhas[4];
        case Bingo: return kAlmost;
        // Both ids draw the full card: they differ in name and pay, not in cells.
        case Cheia:
        case Farvelum: return kFull;
    }
    return {};
}

// Keeps the order of the pay table, so a tier added there needs a case in both NameOf and
// PictureOf. The flag before the row count is true for Cheia alone.
std::vector<HelpPrize> Prizes() {
    std::vector<HelpPrize> prizes;
    for (const Rect5x5Row& row : kRect5x5PayTable) {
        prizes.push_back({NameOf(row.id), PictureOf(row.id), row.pays, row.id == Cheia, kSquareRows});
    }
    return prizes;
}

// A sample card without a machine: the colours are null, and the numbers are invented as 4 * cell
// + 3. As cells count down each column, the first column reads 3, 7, 11, 15, 19.
void DrawCard(Node& picture) {
    CartelaFvo3& card = AddCardFace(picture, {0, 0}, nullptr);
    for (int cell = 0; cell < CartelaFvo3::kCells; ++cell) card.setNum(cell, 4 * cell + 3);
}

// Eight seats centred on the picture, from x = -140 to 140. Letters 0 to 2 look done and the rest
// use the current look, whereas the strip in the game hides the letters after the current one.
void DrawLetters(Node& picture) {
    for (int letter = 0; letter < 8; ++letter) {
        const float x = -140 + 40 * static_cast<float>(letter);
        AddImage(picture,
                 letter < 3 ? "farvelum3/letter_done_" + std::to_string(letter)
                            : "farvelum3/letter_current_" + std::to_string(letter),
                 {x, 120});
    }
    AddHelpPattern(picture, kLetters[0].cells, kGold, {0, -10}, kSquareRows);
    AddImage(picture, "farvelum3/letter_big_3", {0, -10}).node().scale = Uniform(0.5f);
}

// The images are stacked from the back: drawer, lid, silk moved 40 to the left, and the button
// below them.
void DrawPeek(Node& picture) {
    AddImage(picture, "farvelum3/drawer");
    AddImage(picture, "farvelum3/peek_lid");
    AddImage(picture, "farvelum3/peek_mask", {-40, 0});
    AddImage(picture, "farvelum3/peek_button", {0, -156});
}

// The amount is read when this runs, not when the page's texts are set.
void DrawJackpot(Node& picture) {
    AddImage(picture, "farvelum3/plaque", {0, 60}).node().scale = Uniform(0.9f);
    AddText(picture, FormatterUtils::ToStringNumber(Prefs::GetJackpot()), kit::Counter(40), {0, 60}, {280, 44});
    AddHelpPattern(picture, kFull, kGold, {0, -80}, kSquareRows);
}

}  // namespace

// The figures in these texts (44 balls, 10 extras, 100 and 1.000 times, bets of 25) are plain
// literals. A change to the machine's rules has to be repeated here by hand.
void WriteHelp(HelpBook& book) {
    const Builder game = TopicPage("O sorteio",
                                   {"A cartola solta 44 bolas, dos números das suas cartelas, até a bandeja.",
                                    "O centro de cada cartela é livre: já conta como marcado.",
                                    "Toque numa cartela para fechá-la ou abri-la. Você só aposta nas abertas."},
                                   DrawCard);
    const Builder letters =
        TopicPage("FARVELUM",
                  {"A cada partida vale uma letra da palavra FARVELUM.",
                   "Desenhe a letra da vez numa cartela e ganhe 100 vezes a aposta; a próxima letra passa a valer.",
                   "Quem completar o M ganha mais 1.000 vezes a aposta, e a palavra recomeça."},
                  DrawLetters);
    const Builder extras = TopicPage("Bolas extras",
                                     {"Se faltar um número para uma figura, o mágico vende até 10 bolas extras.",
                                      "Ao abrir a oferta, a sorte pode deixar algumas delas grátis.",
                                      "Se pulou o sorteio e falta pouco para o bingo, descubra a bola em três toques."},
                                     DrawPeek);
    const Builder jackpot = TopicPage("O acumulado",
                                      {"Abra as 4 cartelas e aposte 25 ou mais em cada uma para acender a placa.",
                                       "Faça cartela cheia até a 44ª bola e leve o acumulado.",
                                       "Depois dela, a cartela cheia paga o valor da tabela."},
                                      DrawJackpot);
    const Builder sums = TopicPage(
        "Somando os prêmios",
        {"Cada figura paga a aposta da cartela vezes o seu valor.", "Os prêmios de todas as cartelas abertas se somam.",
         "Uma figura maior pode tomar o lugar das menores, que deixam de pagar."},
        DrawCard);

    // A tab holds an id, a title and its pages. The first one adds the shared pages for controls
    // and automatic play after the two that belong to this game.
    book.AddTab({"comoJogar", "Como jogar", {game, letters, ControlsPage(), AutoPlayPage()}});
    // The page on adding up prizes goes in here, so it belongs to the prizes tab and not to one of
    // its own.
    book.AddTab(PrizesTab(Prizes(), kGold, sums));
    book.AddTab({"bolasExtras", "Bolas extras", {extras}});
    book.AddTab({"acumulado", "Acumulado", {jackpot}});
}

}  // namespace vorandel::farvelum3
