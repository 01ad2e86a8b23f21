/*
 * Checks five legacy displays of Farvelum3 on a bare stage: the letter strip, the mini card, the
 * prize panel, the playing card and the particles. Most tests build a display, let a short time
 * pass for its first frame, call its methods and read back animator states, colours and texts. One
 * test puts all five on the same stage, renders a frame and checks that the texts fit. The strip
 * is tested both with a recorder in place of its setLetra and, at the end, on the whole machine,
 * where a finished word reaches the stored letter.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "engine/display/offscreen.h"
#include "engine/draw/image.h"
#include "engine/draw/renderer.h"
#include "engine/draw/text.h"
#include "engine/motion/animator.h"
#include "engine/motion/particle_system.h"
#include "engine/ui/layout.h"
#include "foundation/prefs.h"
#include "machines/legacy/farvelum3/baralho.h"
#include "machines/legacy/farvelum3/farvelum3_legacy_layout.h"
#include "machines/legacy/farvelum3/letras.h"
#include "machines/legacy/farvelum3/mini_premio_farvelum3.h"
#include "machines/legacy/farvelum3/particulas.h"
#include "machines/legacy/farvelum3/pos_premio_farvelum3.h"
#include "support/bare_scene.h"
#include "support/bingo_fixture.h"

namespace vorandel {
namespace {

using namespace farvelum3_legacy;

int State(const Animator* animator) { return animator->GetInteger("state"); }
int State(const Node* node) { return State(node->Get<Animator>()); }

struct Farvelum3LegacyTest : testing::Test, BareScene {
    // Made after the BareScene base is ready, since bases are built before members; the fixtures
    // below count on the same order when they add their displays to it.
    Node& scene = NewNode("stage");
};

// The strip

struct LetrasTest : Farvelum3LegacyTest {
    // Builds the strip over the stored letter and gives it its first frame.
    Letras& Strip(int stored) {
        // The letter is stored before the first frame, in which the strip paints itself by it.
        Prefs::SetLetra(stored);
        // A new node and not the scene member: a test may have reloaded the scene since that was
        // made.
        Letras& strip = AddLetras(NewNode("stage"), {0, 200});
        // Records the restarts instead of letting them reach the stored letter.
        strip.setLetra = [this](int letra) { restarts.push_back(letra); };
        // Read before the first frame, which repaints letter 0 in every case: as the current one,
        // or as one already made. Later the resting colour couldn't be taken from it.
        rest = strip.letra[0]->style.color;
        Pass(0.1);
        return strip;
    }

    std::vector<Color> Colours(const Letras& strip) const {
        std::vector<Color> colours;
        for (const Text* letter : strip.letra) colours.push_back(letter->style.color);
        return colours;
    }

    std::vector<int> restarts;
    Color rest;
};

TEST_F(LetrasTest, ShowsTheLettersBeforeTheStoredOneDoneAndItAsTheCurrentOne) {
    const Color r = Letras::kAtual;
    const Color y = Letras::kFeita;
    struct Case {
        int stored;
        int state;
        std::vector<char> looks;  // r, y or . for a letter left as it was
    };
    // A stored letter below zero counts as the first one. With 3 stored, letters 0 to 2 are done,
    // 3 is current and 4 to 7 keep their resting colour.
    for (const auto& [stored, state, looks] : std::vector<Case>{
             {0, 0, {'r', '.', '.', '.', '.', '.', '.', '.'}},
             {-3, 0, {'r', '.', '.', '.', '.', '.', '.', '.'}},
             {3, 3, {'y', 'y', 'y', 'r', '.', '.', '.', '.'}},
             {7, 7, {'y', 'y', 'y', 'y', 'y', 'y', 'y', 'r'}},
         }) {
        SCOPED_TRACE(stored);
        ReloadScene();
        Letras& strip = Strip(stored);
        std::vector<Color> expected;
        for (const char look : looks) expected.push_back(look == 'r' ? r : look == 'y' ? y : rest);
        EXPECT_EQ(Colours(strip), expected);
        EXPECT_EQ(State(strip.Letra), state);
        EXPECT_FALSE(strip.animando);
    }
}

TEST_F(LetrasTest, AMadeLetterTurnsYellowAndOnlyTheLastStartsTheWordAgain) {
    Letras& strip = Strip(3);
    Node& copy = *strip.efeito;
    const Vec2 from = copy.WorldPosition();
    const Vec2 seat = strip.letra[3]->node().WorldPosition();

    // No time passes before the checks: when setFeito returns, the copy has already moved closer
    // to the letter, shrunk and lost its text, and animando is off again.
    strip.setFeito(3);
    EXPECT_EQ(strip.letra[3]->style.color, Letras::kFeita);
    EXPECT_EQ(strip.letra[4]->style.color, rest);
    EXPECT_TRUE(copy.Get<Text>()->text.empty());
    EXPECT_LT(Distance(copy.WorldPosition(), seat), Distance(from, seat));
    EXPECT_LT(copy.scale.x, 0.01f);
    EXPECT_FALSE(strip.animando);
    EXPECT_TRUE(restarts.empty());

    strip.preparaLetra(4);
    EXPECT_EQ(strip.letra[4]->style.color, Letras::kAtual);
    EXPECT_FLOAT_EQ(copy.scale.x, 0.001f);

    strip.setFeito(7);
    EXPECT_EQ(strip.letra[7]->style.color, Letras::kFeita);
    // Only letter 7, the last of eight, asks for letter 0; finishing letter 3 asked for nothing.
    EXPECT_EQ(restarts, std::vector<int>{0});
    // A letter that the word hasn't got changes nothing.
    strip.setFeito(8);
    strip.preparaLetra(-1);
    EXPECT_EQ(restarts, std::vector<int>{0});
}

// The mini card

TEST_F(Farvelum3LegacyTest, TheMiniCardsCellsTakeTheirStatesAndAMadePatternRestsThemButTheCentre) {
    MiniPremioFarvelum3& mini = AddMiniPremio(scene, {});
    Pass(0.1);
    const auto states = [&mini] {
        std::vector<int> found;
        for (const Animator* cell : mini.corFundo) found.push_back(State(cell));
        return found;
    };
    EXPECT_EQ(states(), std::vector<int>(25, 0));
    EXPECT_EQ(std::count(mini.piscando.begin(), mini.piscando.end(), true), 1);
    EXPECT_TRUE(mini.piscando[MiniPremioFarvelum3::kCentre]);

    mini.setMarcado(4);
    mini.setPos(6, 7);
    mini.setPos(MiniPremioFarvelum3::kCentre, 5);
    EXPECT_EQ(State(mini.corFundo[4]), MiniPremioFarvelum3::kMarcado);
    EXPECT_EQ(State(mini.corFundo[6]), 7);
    EXPECT_TRUE(mini.piscando[6]);
    // The picture follows the state: the marked cell and the coloured one look different from a resting one.
    EXPECT_NE(mini.corFundo[4]->node().Get<Image>()->color, mini.corFundo[0]->node().Get<Image>()->color);
    EXPECT_NE(mini.corFundo[6]->node().Get<Image>()->color, mini.corFundo[4]->node().Get<Image>()->color);

    // The cells rest at 0 afterwards, 4 and 6 included, except the centre, which keeps its 5.
    mini.setFeito(MiniPremioFarvelum3::fullPaternIndex);
    std::vector<int> expected(25, 0);
    expected[MiniPremioFarvelum3::kCentre] = 5;
    EXPECT_EQ(states(), expected);

    // Entries that name no cell are passed over and told in the log; the others are still rested.
    mini.setMarcado(1);
    // The log names the entry's place in the list and the list's length, not the cell: 30 is entry
    // 1 and -1 is entry 2, both of 3.
    mini.setFeito(std::vector<int>{1, 30, -1});
    EXPECT_EQ(State(mini.corFundo[1]), 0);
    EXPECT_NE(std::find(log.begin(), log.end(), "index: 1 tamanho: 3"), log.end());
    EXPECT_NE(std::find(log.begin(), log.end(), "index: 2 tamanho: 3"), log.end());

    mini.reset();
    EXPECT_EQ(states(), expected);  // the centre is left as it is
    EXPECT_FALSE(mini.piscando[6]);
    EXPECT_TRUE(mini.piscando[MiniPremioFarvelum3::kCentre]);
}

// The prize panel

struct PosPremioTest : Farvelum3LegacyTest {
    // The panel member is built before this body runs, so the pass gives it its first frame before
    // a test looks.
    PosPremioTest() { Pass(0.1); }

    bool Shown(int slot) const { return panel.pos[slot]->activeSelf(); }
    Color SlotColour(int slot) const { return panel.pos[slot]->Get<Image>()->color; }
    const std::string& Value() const { return panel.txtValor->text; }

    PosPremioFarvelum3& panel = AddPosPremio(scene, {});
};

TEST_F(PosPremioTest, ShowsThreePrizesAndTheirSumAndThenNoMore) {
    EXPECT_FALSE(Shown(0) || Shown(1) || Shown(2));
    EXPECT_TRUE(Value().empty());

    // The arguments are the prize's code, its value and a colour code. The colour is looked up in
    // two steps, through tcolor and then cores.
    panel.showPos(2, 10, 0);
    panel.showPos(5, 50, 1);
    panel.showPos(PosPremioFarvelum3::kCheia, 3000, 2);
    EXPECT_TRUE(Shown(0) && Shown(1));
    EXPECT_EQ(State(panel.pos[0]), 2);
    EXPECT_EQ(State(panel.pos[1]), 5);
    // The full card takes the last slot and adds its value, with no picture.
    EXPECT_FALSE(Shown(2));
    EXPECT_TRUE(panel.ativo[2]);
    EXPECT_EQ(panel.posAtivo2, PosPremioFarvelum3::kCheia);
    EXPECT_EQ(Value(), "3.060");
    EXPECT_EQ(panel.myBack, panel.cores[PosPremioFarvelum3::tcolor[2]]);

    // A prize on show, or a fourth one, changes nothing.
    panel.showPos(5, 50, 3);
    panel.showPos(7, 150, 4);
    // Prize 5 is already on show and all three slots are taken, so the sum stays at 3060 and
    // posIndex at 3. The background colour is still taken from the latest call, with code 4.
    EXPECT_EQ(panel.valorAtual, 3060);
    EXPECT_EQ(panel.posIndex, 3);
    EXPECT_EQ(panel.myBack, panel.cores[PosPremioFarvelum3::tcolor[4]]);
    EXPECT_FALSE(panel.mostrando[7]);
    // Codes that no prize has are refused.
    panel.showPos(PosPremioFarvelum3::kPrizes, 1, 0);
    panel.showPos(-1, 1, 0);
    EXPECT_EQ(panel.valorAtual, 3060);

    // A first prize replaces what an emptied panel still held.
    panel.reset();
    panel.showPos(3, 10, 0);
    EXPECT_EQ(Value(), "10");
}

TEST_F(PosPremioTest, BlinksRedOverWhiteAndThenBlackOverTheLastPrizesColour) {
    panel.showPos(4, 25, 5);
    ASSERT_TRUE(panel.piscando);
    // Each half of the blink lasts half a second: at 0.05 it is white, at 0.55 coloured and at
    // 1.05 white again. The reading points lie a little past the changes.
    Pass(0.05);
    EXPECT_EQ(panel.rend->color, kWhite);
    EXPECT_EQ(SlotColour(0), Color(1, 0, 0, 1));
    EXPECT_EQ(panel.txtValor->style.color, Color(1, 0, 0, 1));
    Pass(0.5);
    EXPECT_EQ(panel.rend->color, panel.cores[PosPremioFarvelum3::tcolor[5]]);
    EXPECT_EQ(SlotColour(0), kBlack);
    EXPECT_EQ(panel.txtValor->style.color, kBlack);
    Pass(0.5);
    EXPECT_EQ(panel.rend->color, kWhite);

    panel.reset();
    // A second covers both halves of the blink, so one left running would have repainted the
    // panel.
    Pass(1);
    EXPECT_EQ(panel.rend->color, kClear);
    EXPECT_FALSE(panel.piscando || panel.vm);
    EXPECT_TRUE(panel.mostrando == decltype(panel.mostrando){});
}

TEST_F(PosPremioTest, RemovingAPrizeTakesItsValueOffAndAnEmptiedOrFullCardPanelClears) {
    panel.showPos(2, 10, 0);
    panel.showPos(5, 50, 1);
    panel.showPos(8, 250, 2);

    // 310 - 50 = 260. The slot in the middle is freed and the others stay where they are.
    panel.removePos(5, 50);
    EXPECT_FALSE(Shown(1));
    EXPECT_FALSE(panel.ativo[1]);
    EXPECT_EQ(panel.posAtivo1, -1);
    EXPECT_EQ(Value(), "260");
    EXPECT_EQ(panel.posIndex, 2);
    panel.removePos(9, 500);  // not on show
    EXPECT_EQ(Value(), "260");
    EXPECT_EQ(panel.posIndex, 2);

    // Taking off more than is left empties the panel, which goes on blinking.
    panel.removePos(8, 300);
    // 260 - 300 is below zero, so the remaining slots are cleared, prize 2's included, though just
    // prize 8 is named. posIndex still goes down by one only, from 2 to 1.
    EXPECT_TRUE(Value().empty());
    EXPECT_FALSE(Shown(0) || Shown(2));
    EXPECT_FALSE(panel.ativo[0] || panel.ativo[2]);
    EXPECT_EQ(panel.posIndex, 1);
    Pass(0.6);
    EXPECT_NE(panel.rend->color, kClear);

    // The full card's removal stops the blinking too.
    panel.removePos(PosPremioFarvelum3::kCheia, 0);
    Pass(1);
    EXPECT_EQ(panel.rend->color, kClear);
    // sync starts the blinking again, and setMarcado clears the background at once, without
    // waiting for a frame.
    panel.sync();
    Pass(0.05);
    EXPECT_NE(panel.rend->color, kClear);
    panel.setMarcado();
    EXPECT_EQ(panel.rend->color, kClear);
}

// The playing card

TEST_F(Farvelum3LegacyTest, ACardTurnsOverInEighteenStepsAndIsOpenOnlyAtTheEnd) {
    baralho& card = AddBaralho(scene, {});
    Pass(0.1);
    const auto faceShown = [&card] { return card.Carta->node().activeSelf(); };
    const auto backShown = [&card] { return card.cartaBg->node().activeSelf(); };
    EXPECT_FALSE(faceShown());
    EXPECT_TRUE(backShown());

    card.setValor(3, false);
    EXPECT_EQ(card.getValor(), 3);
    EXPECT_EQ(card.Carta->sprite, card.Baralho[3]);
    EXPECT_FALSE(card.Aberta || faceShown());
    // A value outside the deck is refused as a whole: the old value stays, and the card isn't
    // opened in spite of true.
    card.setValor(99, true);  // not in the deck
    EXPECT_EQ(card.getValor(), 3);
    EXPECT_FALSE(card.Aberta);

    card.MostraCarta();
    // MostraCarta makes the first step itself, so the list starts at 10 before the world has
    // stepped.
    std::vector<float> turns{card.giro};
    while (!card.Aberta && turns.size() < 40) {
        world.Step();
        turns.push_back(card.giro);
        // At 90 the card stands on its edge, and the face may come up only after that. The exact
        // comparison works because whole tens are exact in a float.
        if (card.giro == 90) {
            EXPECT_FALSE(faceShown());
        }
    }
    // Nine steps up to 90 and nine down to 0 make eighteen. The second 0 is one step more, in
    // which the card comes to count as open.
    EXPECT_EQ(turns, (std::vector<float>{10, 20, 30, 40, 50, 60, 70, 80, 90, 80, 70, 60, 50, 40, 30, 20, 10, 0, 0}));
    EXPECT_TRUE(faceShown());
    EXPECT_FALSE(backShown());
    EXPECT_FLOAT_EQ(card.node().scale.x, 1);

    card.reseta();
    EXPECT_FALSE(card.Aberta || faceShown());
    EXPECT_TRUE(backShown());
    card.setValor(5, true);
    EXPECT_TRUE(card.Aberta && faceShown());
}

// The particles

struct ParticulasTest : Farvelum3LegacyTest {
    Particulas& particles = AddParticulas(scene);
    Node& start = scene.AddChild("start", {-400, -200});
    Node& end = scene.AddChild("end", {500, 300});
};

TEST_F(ParticulasTest, CoinsFlyToTheEndAtTheirOwnPaceAndGoAfterAWhile) {
    particles.DrawPart(start, end, true, true);
    ASSERT_TRUE(particles.part);
    // Refers to the node that part owns, so it mustn't be used once part is empty.
    Node& coins = *particles.part;
    EXPECT_EQ(coins.tag, "clone");
    EXPECT_FLOAT_EQ(coins.scale.x, 3.6f / 2.5f);
    EXPECT_FALSE(coins.Get<ParticleSystem>()->IsEmitting());  // they don't keep coming
    EXPECT_EQ(particles.speed, Particulas::kCoinSpeed);
    // Made at the start and moved at once, by a fixed step of three units each move, whatever the time between them.
    const float distance = Distance(start.WorldPosition(), end.WorldPosition());
    const auto left = [&] { return Distance(coins.WorldPosition(), end.WorldPosition()); };
    // DrawPart makes the first move itself and the world's step the second, so 3 and then 6 units
    // are gone. Measuring the first move from both ends shows that it goes straight towards the
    // end.
    EXPECT_NEAR(left(), distance - 3 * kUnit, 0.01f);
    EXPECT_NEAR(Distance(coins.WorldPosition(), start.WorldPosition()), 3 * kUnit, 0.01f);
    world.Step();
    EXPECT_NEAR(left(), distance - 6 * kUnit, 0.01f);

    // Another flight waits for this one to be over.
    particles.DrawPart(end, start, false, true);
    EXPECT_EQ(particles.part.get(), &coins);
    Pass(1);
    // Equal and not just near: the last move stops at the end instead of overshooting.
    EXPECT_EQ(coins.WorldPosition(), end.WorldPosition());
    Pass(2.5);
    EXPECT_FALSE(particles.part);

    // With both flags turned off the speed is the XP one and new particles keep coming.
    particles.DrawPart(end, start, false, false);
    ASSERT_TRUE(particles.part);
    EXPECT_EQ(particles.speed, Particulas::kXpSpeed);
    EXPECT_TRUE(particles.part->Get<ParticleSystem>()->IsEmitting());
}

TEST_F(ParticulasTest, WithoutTheFlightTheyStayWhereTheyWereMadeUntilDestroyed) {
    particles.mover = false;
    particles.DrawPart(start, end, true, false);
    Pass(4);
    ASSERT_TRUE(particles.part);
    EXPECT_EQ(particles.part->WorldPosition(), start.WorldPosition());

    particles.DestroyParticles();
    EXPECT_FALSE(particles.part);
    EXPECT_TRUE(std::find(log.begin(), log.end(), "DestroyParticles failed part null") == log.end());
    particles.DestroyParticles();
    EXPECT_FALSE(std::find(log.begin(), log.end(), "DestroyParticles failed part null") == log.end());
}

// All five on Farvelum3's stage, in the middle of a game. With VORANDEL_SHOT set, the picture is saved there.
TEST_F(Farvelum3LegacyTest, AllFiveShowOnTheStageAndNoTextOverflows) {
    Prefs::SetLetra(4);
    AddImage(scene, "farvelum3/backdrop", {}, kPictureSize);
    Letras& strip = AddLetras(scene, {0, 210});
    MiniPremioFarvelum3& mini = AddMiniPremio(scene, {-360, -20});
    PosPremioFarvelum3& panel = AddPosPremio(scene, {360, 40});
    baralho& card = AddBaralho(scene, {0, -30});
    Particulas& particles = AddParticulas(scene);
    Node& from = scene.AddChild("from", {0, -160});
    Node& to = scene.AddChild("to", {520, 320});
    Pass(0.1);

    for (const int cell : {0, 5, 10, 15, 20, 7, 17}) mini.setMarcado(cell);
    mini.setPos(6, 5);
    mini.setPos(18, 9);
    mini.setPos(24, 7);
    panel.showPos(3, 10, 3);
    panel.showPos(8, 250, 5);
    panel.showPos(kFirstLetterPrize + 4, 100, 1);
    card.setValor(4, false);
    card.MostraCarta();
    // Keeps the particles at their start, so that the picture doesn't depend on how far they have
    // flown.
    particles.mover = false;
    particles.DrawPart(from, to, true, false);
    Pass(0.4);

    ASSERT_TRUE(card.Aberta);
    Offscreen target;
    Renderer(world, target).DrawFrame();
    const Bitmap& picture = target.picture();
    // getenv returns null when the variable isn't set, and then nothing is saved.
    if (const char* file = std::getenv("VORANDEL_SHOT")) picture.SavePng(file);
    EXPECT_EQ(picture.width, static_cast<int>(kPictureSize.x));
    EXPECT_EQ(strip.letra[4]->style.color, Letras::kAtual);
    for (Text* text : scene.GetAllInChildren<Text>()) {
        if (text->text.empty()) continue;
        EXPECT_FALSE(text->Overflows()) << text->text;
        EXPECT_TRUE(text->node().IsOnScreen()) << text->text;
    }
    for (const Node* display : {&strip.node(), &mini.node(), &panel.node(), &card.node()}) {
        EXPECT_TRUE(kPictureRect.Contains(display->WorldPosition())) << display->name;
    }
}

}  // namespace
}  // namespace vorandel

namespace vorandel {
namespace {

class LetrasOnTheMachine : public BingoFixture {
protected:
    LetrasOnTheMachine() : BingoFixture("Farvelum3") {}
};

TEST_F(LetrasOnTheMachine, TheLastLetterStartsTheMachinesWordAgain) {
    Prefs::SetLetra(7);
    // setLetra is left as it comes here, so the restart goes through to the stored letter, unlike
    // in LetrasTest.
    Letras& strip = farvelum3_legacy::AddLetras(World::Current().ActiveScene().AddChild("strip"), {});
    driver.Step();
    strip.setFeito(6);
    EXPECT_EQ(Prefs::GetLetra(), 7);
    strip.setFeito(7);
    EXPECT_EQ(Prefs::GetLetra(), 0);
}

}  // namespace
}  // namespace vorandel
