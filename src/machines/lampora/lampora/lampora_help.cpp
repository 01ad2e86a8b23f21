#include <array>

#include "bingo/pedra_color.h"
#include "foundation/cards/patterns.h"
#include "foundation/formatter_utils.h"
#include "foundation/kit/kit.h"
#include "foundation/prefs.h"
#include "machines/common/help_pages.h"
#include "machines/lampora/lampora/cartela_lampora.h"
#include "machines/lampora/lampora/lampora_art.h"

namespace vorandel::lampora {
namespace {

constexpr std::array kSampleNumbers = {3, 7, 12, 19, 24, 28, 35, 41, 46, 53, 58, 67, 72, 81, 88};
constexpr int kSampleBet = 5;

// Colours its cells once they exist, which is when its page is first shown.
class SampleCard final : public Component {
public:
    SampleCard(CartelaLampora& card, Action mark) : card_(card), mark_(std::move(mark)) {}

private:
    void OnStart() override {
        for (int cell = 0; cell < std::ssize(kSampleNumbers); ++cell) card_.setNum(cell, kSampleNumbers[cell]);
        card_.setAposta(kSampleBet);
        mark_();
    }

    CartelaLampora& card_;
    Action mark_;
};

// A card on which these cells are marked, with that pattern made or one number short.
CartelaLampora& AddSampleCard(Node& picture, Vec2 position, CellSet marked, PatternId pattern) {
    CartelaLampora& card = AddCardFace(picture, position);
    card.node().Add<SampleCard>(card, [&card, marked, &rule = kLamporaCard[pattern]] {
        const CellSet missing = rule.cells - marked;
        const std::string value = std::to_string(rule.pays * kSampleBet);
        for (const int cell : marked) card.pedras[cell]->marca();
        if (!missing.Empty()) return card.pedras[missing.First()]->setMelado(value);
        for (const int cell : rule.cells) card.pedras[cell]->setFeito();
        card.txtPremio->text = value;
    });
    return card;
}

Node& AddSampleDoor(Node& picture, Vec2 position, const std::string& price) {
    Node& door = picture.AddChild("door", position);
    door.scale = Uniform(1.3f);
    AddDoorPlate(door).text = price;
    AddImage(door, "lampora/window_frame");
    AddGlow(door, "lampora/door_neon", {}, {}, kMagenta);
    return door;
}

void DrawGame(Node& picture) {
    AddSampleCard(picture, {0, -44}, rect3x5::kV | CellSet{2, 9}, PatternId::V);
    float x = -152;
    for (const int cell : rect3x5::kV) {
        AddHelpBall(picture, kSampleNumbers[cell], {x, 124}, 70);
        x += 76;
    }
}

void DrawNearMiss(Node& picture) {
    AddSampleCard(picture, {}, (rect3x5::kQuadrado - CellSet{10}) | CellSet{14}, PatternId::Quadrado);
}

void DrawExtraBalls(Node& picture) {
    AddSampleDoor(picture, {0, 52}, "14");
    float x = -120;
    for (const int number : {58, 16, 33, 79}) {
        AddHelpBall(picture, number, {x, -108}, 74);
        x += 80;
    }
}

void DrawFilarBall(Node& picture) {
    AddImage(AddSampleDoor(picture, {84, 0}, ""), "lampora/suspense", {0, -4});
    kit::Pulse(AddImage(picture, "lampora/heart", {-118, 0}, {130, 120}).node(), 1.15f);
}

void DrawJackpot(Node& picture) {
    AddSampleCard(picture, {0, -50}, rect3x5::kFull, PatternId::Full).txtPremio->node().SetActive(false);
    Node& plaque = picture.AddChild("plaque", {0, 122});
    plaque.scale = Uniform(1.25f);
    AddLitPlaque(plaque).text = FormatterUtils::ToStringNumber(Prefs::GetJackpot());
}

}  // namespace

void WriteHelp(HelpBook& book) {
    const Builder game = TopicPage("O sorteio",
                                   {"Cada jogada sorteia 30 bolas, de 1 a 90, e marca as suas cartelas.",
                                    "Complete uma figura da tabela para ganhar o prêmio dela.",
                                    "Toque numa cartela para fechá-la ou abri-la. Você só aposta nas abertas."},
                                   DrawGame);
    const Builder nearMiss =
        TopicPage("Falta só um!",
                  {"O número que falta para uma figura pisca em amarelo.",
                   "Embaixo dele aparece quanto você ganha se ele sair.", "Ele pisca também na tabela de prêmios."},
                  DrawNearMiss);
    const Builder extras =
        TopicPage("Bolas extras",
                  {"Se faltar um número para a Cruz ou uma figura maior, a porta vende até 10 bolas.",
                   "Quanto maiores os prêmios ao seu alcance, maior o preço.",
                   "Sem moedas? Use o prêmio da jogada para continuar comprando."},
                  DrawExtraBalls);
    const Builder filar = TopicPage("A bola do coração",
                                    {"A um número de um dos quatro maiores prêmios, a cartela acende o coração.",
                                     "Com ele aceso, você pode comprar uma 11ª bola extra.",
                                     "Pague uma vez e toque mais duas para abrir a porta devagar."},
                                    DrawFilarBall);
    const Builder jackpot = TopicPage(
        "O acumulado",
        {"Abra as 4 cartelas e aposte 25 ou mais em cada uma para acender a placa.",
         "Faça Bingo nas 30 bolas do sorteio e leve o acumulado.", "Nas bolas extras, o Bingo paga o valor da tabela."},
        DrawJackpot);

    book.AddTab({"comoJogar", "Como jogar", {game, nearMiss, ControlsPage(), AutoPlayPage()}});
    book.AddTab(PrizesTab(kLamporaCard, kCyan));
    book.AddTab({"bolasExtras", "Bolas extras", {extras, filar}});
    book.AddTab({"acumulado", "Acumulado", {jackpot}});
}

}  // namespace vorandel::lampora
