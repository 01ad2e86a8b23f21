/*
 * Builds either stage of the cauldron game, cauldrons or pumpkins, with the same steps and a
 * different look. The flag in `Params` decides which when the scene is built, so the game sets it
 * before it reloads. The builder fills the manager's pointers and its two lists, pots and numbers,
 * which the manager's start and its opening routines rely on.
 */
#include "slot/bonus/bonus_stage.h"
#include "slot/bonus/cauldron/caldeira_manager.h"
#include "slot/params.h"

namespace vorandel {
namespace {

constexpr float kPotScale = 1.35f;
constexpr float kPotWidth = 170;
constexpr float kGroundY = -254;
constexpr float kNumbersY = 30;

struct StageLook {
    BonusStage::Look look;
    std::string pot;
    float potHeight;
    Color light;
};

// The pot's name is the stem of its animation names: "pumpkin" leads to "pumpkin_idle" and
// "pumpkin_open". The pot heights here are tied to the lifts in the manager's stages, so the two
// must change together.
StageLook LookOfStage(bool pumpkins) {
    if (pumpkins) {
        return {{"pumpkin_patch", "music_pumpkin", "Abóboras", "Escolha uma abóbora"}, "pumpkin", 160, Rgb(0xffa030)};
    }
    return {{"ruin", "music_cauldron", "Caldeirões", "Escolha um caldeirão"}, "cauldron", 154, Rgb(0x7cf03c)};
}

// One colour tints both the glow and the rising particles, which keeps the light in tune with the
// stage's pots.
void BuildFumes(Node& root, Vec2 at, Color light) {
    kit::Pulse(AddGlow(root, "kit/glow", at, Uniform(300), light.WithAlpha(0.4f)).node(), 1.12f);
    root.AddChild("fumes", at)
        .Add<ParticleSystem>(ParticleStyle{.sprites = {"kit/glow", "kit/ring"},
                                           .colors = {light},
                                           .additive = true,
                                           .rate = 4,
                                           .area = {120, 10},
                                           .life = {1.4f, 2.2f},
                                           .size = {12, 28},
                                           .speed = {50, 90},
                                           .direction = {80, 100},
                                           .playOnEnable = true});
}

}  // namespace

void BuildCaldeiraoScene(Node& root) {
    const auto [look, pot, potHeight, light] = LookOfStage(Params::Get().isAbobora);
    auto& game = root.Add<CaldeiraManager>();
    BonusStage stage(game, look);
    game.txtBonus = stage.Sign("BONUS", BonusStage::kLeftSign);
    game.txtPremio = stage.Sign("PRÊMIO", BonusStage::kRightSign);
    game.txtRodape = stage.Plate({0, -326}, kit::Heading(29));
    stage.Balance();
    game.sound = stage.Sound("pot_open");
    game.soundReveal = stage.Sound("reveal");
    game.spritesIdle = stage.Animation(pot + "_idle");
    game.spritesAnimation = stage.Animation(pot + "_open");

    Node& fumes = root.AddChild("fumes");
    game.halo = &kit::Rays(root, {}, 460);
    game.halo->SetActive(false);
    Node& pots = root.AddChild("caldeiras", {0, kGroundY});
    pots.scale = Uniform(kPotScale);
    pots.sortingOrder = 1;  // the lids fly up over the hint
    for (int i = 0; i < cauldron_game::kPots; ++i) {
        // The fumes and numbers use this x as it is, but the pots sit in a scaled parent, so
        // theirs is divided first. The last column is at 480, which becomes about 355.6 and is
        // scaled by 1.35 back to 480. Half the pot's height as its y puts its foot on the parent's
        // origin, the ground line.
        const float x = BonusStage::ColumnX(i);
        BuildFumes(fumes, {x, -110}, light);
        game.caldeiras.push_back(BonusStage::Pickable(pots, "caldeira", game.spritesIdle.front(),
                                                      {x / kPotScale, potHeight / 2}, {kPotWidth, potHeight}));
        // It has no picture until `ShowValue` sets one. The drift only touches y and rotation,
        // which leaves the scale to the spring in `ShowValue`.
        Image& number = root.AddChild("numero", {x, kNumbersY}).Add<Image>();
        number.node().sortingOrder = 1;
        number.node().scale = Uniform(1.25f);
        Drift(number.node(), 5, 2);
        // Pushed in step with the pots, since the manager uses one index for a pot and its number.
        game.numeros.push_back(&number);
    }
}

}  // namespace vorandel
