/*
 * Builds the wheel scene and hands its nodes, texts and sounds to the game component. The painted
 * face, the winning light, the lamps and the pointer are separate layers under one parent, and the
 * game turns just the face's parent. Labels and lamps are both spaced by kSectorDegrees, so 24
 * sectors of 15 degrees close the circle.
 */
#include "engine/motion/tween.h"
#include "slot/bonus/bonus_stage.h"
#include "slot/bonus/wheel/roleta_manager.h"

namespace vorandel {
namespace {

constexpr float kSideX = 330;
// Clockwise, as they are painted. Only the first seven come up; the rest fill the wheel, and pay the same on average.
constexpr int kPaintedSectors[] = {0, 1, 2, 3, 4, 5, 6, 0, 1, 2, 3, 4, 5, 6, 0, 1, 2, 3, 4, 5, 6, 2, 3, 4};

void BuildFace(Node& roleta, float angleOffset) {
    Node& face = AddImage(roleta, "slot/bonus/wheel_face").node();
    // Cancels the wheel's own angle at sector 0: with roleta at 10 and the face at -10, label 0
    // stands upright at the top. Label 1 is painted at -15, so it comes up when roleta is at 25.
    face.rotation = -angleOffset;
    float angle = 0;
    for (const int sector : kPaintedSectors) {
        Text& label = AddText(face, RoletaManager::LabelOfSector(sector), kit::Strong(38), Direction(90 + angle) * 222);
        label.node().rotation = angle;
        angle -= RoletaManager::kSectorDegrees;
    }
}

// A light that chases round the rim.
void BuildLamps(Node& wheel) {
    constexpr int kLampsOfAWave = 4;
    for (int i = 0; i < std::ssize(kPaintedSectors); ++i) {
        Image& lamp = AddGlow(wheel, "kit/glow", Direction(i * RoletaManager::kSectorDegrees) * 286, Uniform(72));
        // The index is captured by value because the animation outlives the loop. Lamps four apart
        // share a phase, and each lamp peaks a quarter of a cycle after the one before it; alpha
        // swings between 0.10 and 1.
        const auto shine = [&lamp, i](float t) {
            lamp.color = kit::kGold.WithAlpha(0.55f + 0.45f * Direction(360 * (t - float(i) / kLampsOfAWave)).x);
        };
        tween::Run(lamp.node(), shine, {.time = 0.7f, .loop = tween::Loop::Repeat});
    }
}

void BuildWheel(Node& wheel, RoletaManager& game) {
    game.roleta = &wheel.AddChild("roleta");
    BuildFace(*game.roleta, game.angleOffset);
    // A child of wheel rather than of roleta, so the light stays at the top while the face turns
    // beneath it.
    game.winningLight = &wheel.AddChild("winningLight");
    AddImage(*game.winningLight, "slot/bonus/wheel_shade");
    Node& light = AddGlow(*game.winningLight, "slot/bonus/wheel_light", {0, 136}).node();
    tween::FadeTo(light, 0.45f, {.time = 0.25f, .loop = tween::Loop::PingPong});
    game.winningLight->SetActive(false);
    AddImage(wheel, "slot/bonus/wheel_rim");
    BuildLamps(wheel);
    game.indicator = &AddImage(wheel, "slot/bonus/wheel_pointer", {0, 296}).node();
}

}  // namespace

void BuildRoletaBonusScene(Node& root) {
    auto& game = root.Add<RoletaManager>();
    BonusStage stage(game, {"fairground", "music_wheel", "Roleta mágica", "A roleta multiplica o seu prêmio", kSideX});
    game.txtPremio = stage.Sign("PRÊMIO", {kSideX, 112}, 1.25f);
    game.roletaSpinSound = stage.Sound("wheel_tick");
    game.roletaSpinStopSound = stage.Sound("wheel_stop");
    game.roletaStopSound = stage.Sound("reveal");

    BuildWheel(root.AddChild("wheel", {-270, 10}), game);
    kit::Bob(AddImage(root, "slot/gnome", {520, -176}).node(), 3);
    game.txtMultiplier = BuildMultiplier(root, {236, -92});
    game.txtMultiplier->text = "x?";
    game.txtMultiplier->node().parent()->SetActive(true);
    game.exitButton = &kit::Button(root, "exitButton", "Continuar", {.at = {236, -270}, .size = {300, 84}});
    kit::PopIn(game.exitButton->node());
    // Hidden until the gain has been counted; the end of Playing shows it.
    game.exitButton->node().SetActive(false);
}

}  // namespace vorandel
