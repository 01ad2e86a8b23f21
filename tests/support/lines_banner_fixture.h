// A lines machine with its banners: shows one of a card's prizes, and follows it to its end.
#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/scene/world.h"
#include "foundation/cards/patterns.h"
#include "machines/common/lines_card.h"
#include "support/bingo_fixture.h"

namespace vorandel {

// A banner of a card, as the card shows it: the prize's code, and the banner's mode.
struct LinesPrize {
    const char* name;
    int code;  // 1 the double, 2 the full card, 3 the jackpot
    int modo;
};
inline constexpr LinesPrize kLinesPrizes[] = {
    {"DoubleOfTheFirstTwoRows", 1, 0},
    {"DoubleOfTheOuterRows", 1, 1},
    {"DoubleOfTheLastTwoRows", 1, 2},
    {"FullCard", 2, 0},
    {"Jackpot", 3, 1},
};

template <class MachineCard>
class LinesBannerFixture : public BingoFixture {
protected:
    explicit LinesBannerFixture(const std::string& scene) : BingoFixture(scene) {}

    static MachineCard& TheCard(int index = 0) { return static_cast<MachineCard&>(BingoFixture::Card(index)); }

    void Start(const LinesPrize& prize, int card = 0) {
        MachineCard& shown = TheCard(card);
        root = shown.banners.Show(shown, {.prize = std::min(prize.code, 2), .modo = prize.modo});
        startedAt = Time::Now();
    }
    static float Length(const LinesPrize& prize) { return TheCard().sndPremios.at(prize.code)->clip.length(); }

    // Plays a game in which the first card's full card comes at the twentieth ball, well before any offer, whose
    // buttons would cover the play button; returns once its banner is on show.
    Handle<Node> PlayUntilTheFullCardsBanner() {
        SetBet(10);
        BlankCards();
        driver.Press("btJoga");
        RigDraw(rect3x5::kFull, 20);
        driver.WaitFor([] { return TheCard().celebration() && TheCard().celebration()->name == "linhaBingo"; },
                       "the full card's banner");
        return const_cast<Node*>(TheCard().celebration());
    }

    template <class T>
    T& Part() const {
        return *root->template GetInChildren<T>(/*includeInactive=*/true);
    }
    template <class T>
    std::vector<T*> Parts() const {
        return root->template GetAllInChildren<T>(/*includeInactive=*/true);
    }

    // The banner's age when the condition first holds, or when it is over.
    double AgeWhen(const std::function<bool()>& condition) {
        while (root && !condition() && Age() < 30) driver.Step();
        return Age();
    }
    double Age() const { return Time::Now() - startedAt; }
    void Pass(double seconds) {
        const double until = Time::Now() + seconds;
        while (Time::Now() < until - kStepSeconds / 2) driver.Step();
    }

    static int NodesBelow(const Node& node) {
        int count = node.ChildCount();
        for (const Node* child : node.Children()) count += NodesBelow(*child);
        return count;
    }
    static auto Census() {
        World& world = World::Current();
        return std::tuple(NodesBelow(world.Root()), world.ComponentCount(), world.RoutineCount());
    }

    Handle<Node> root;
    double startedAt = 0;
};

}  // namespace vorandel
