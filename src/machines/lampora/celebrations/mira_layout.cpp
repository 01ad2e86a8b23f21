/*
 * Builds the radar panel with its targets, sight and neon, and on the root the blast and the
 * banner, then links them in the order in which they show one another. Targets, sight, neon and
 * banner are hidden at first. What stands on the panel slides and is clipped with it; the blast
 * and the banner do neither.
 */
#include "bingo/rules/card_table.h"
#include "engine/draw/canvas.h"
#include "foundation/girar.h"
#include "foundation/kit/effects.h"
#include "foundation/localized_text.h"
#include "machines/lampora/celebrations/mira.h"
#include "machines/lampora/celebrations/props.h"

namespace vorandel {
namespace {

using namespace props;

constexpr float kSweepDegreesPerSecond = 225;  // half a turn between two pings of the music
constexpr float kSightSpeed = 5.7f;            // the lock falls on the music's

std::vector<Node*> AddTargets(Node& panel) {
    std::vector<Node*> targets;
    for (const int cell : kLamporaCard[PatternId::Mira].cells) {
        Node& target = AddImage(panel, Art("target"), CellPlace(cell)).node();
        SpringUp(target);
        // The order of the pattern's cells becomes the order of lighting, since MiraMain walks
        // this vector from front to back.
        targets.push_back(&Hidden(target));
    }
    return targets;
}

// The neon, with the prize that the shrinking banner uncovers.
Node& AddNeon(Node& panel, int level) {
    Node& neon = AddGlow(panel, Art("halo"), {}, {420, 266}, kNeonGreen).node();
    neon.Add<NeonMira>();
    kit::Rays(neon, {}, 440, kYellow);
    kit::Sparkles(neon, {}, kStageSize, 16);
    Node& medal = AddImage(neon, Art("medal")).node();
    AddText(medal, Multiplier(level), kit::Heading(58));
    kit::Pulse(medal);
    return Hidden(neon);
}

Node& AddBanner(Node& root, int level) {
    Node& banner = root.AddChild("BannerMira");
    Sparks(banner, kNeonGreen, 60, 860);
    AddImage(banner, Art("seal_blue"), {}, {320, 192});
    AddLocalizedText(banner, "NA MIRA!", kit::Strong(36), {0, 26}, {190, 46});
    AddText(banner, Multiplier(level), kit::Heading(60), {0, -22});
    auto& pulses = banner.Add<BannerMira>();
    // The sounds sit on the root, so they don't belong to the node that hides itself after its
    // last pulse.
    pulses.sndAmira = &Sound(root, "shot");
    pulses.sndAmira2 = &Sound(root, "shimmer");
    return Hidden(banner);
}

}  // namespace

void BuildLinhaMira(Node& root, const CelebrationPrize& prize) {
    auto& mira = root.Add<abreFechaMira>();
    mira.sndAmira0 = &root.Add<AudioSource>(prize.sound);
    mira.home = kAboveStage;

    Node& panel = AddImage(Stage(root, prize, kNeonGreen), Art("radar")).node();
    // What turns on the panel mustn't show below it while it slides.
    panel.Add<Mask>();
    AddGlow(panel, Art("radar_sweep")).node().Add<Girar>(kSweepDegreesPerSecond);
    mira.panel = &panel.Add<MiraMain>();
    mira.panel->mTiles = AddTargets(panel);

    Node& sight = Hidden(AddImage(panel, Art("sight"), {-250, -72}).node());
    mira.panel->Mira = &sight;
    auto& run = sight.Add<MoveMira>();
    // The hunt ends on cell 7, the middle of the card, where the sight locks on. MoveMira's
    // OnEnable starts the run, so terminou is left as it is.
    run.Marca = Markers(panel, {CellPlace(2), CellPlace(0), CellPlace(8), CellPlace(12), CellPlace(14), CellPlace(6),
                                CellPlace(4), CellPlace(7)});
    run.speed = kSightSpeed;

    Node& neon = AddNeon(panel, prize.level);
    run.ExpMira = &Blast(root, kNeonGreen, 380);
    auto& burst = run.ExpMira->Add<ExplodeMira>();
    // A copy of the pointers: the burst hides the very targets that the panel lit.
    burst.mTiles = mira.panel->mTiles;
    burst.NeonMira = &neon;
    burst.BannerMira = &AddBanner(root, prize.level);
}

}  // namespace vorandel
