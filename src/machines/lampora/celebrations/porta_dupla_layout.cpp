/*
 * Builds the double line's celebration: two doors of five tiles inside the masked stage, with the
 * sign, the shines and the banner on the root over them. `PortaDupla` gets the doors and, as its
 * neon, the sign and the shines' node; both start hidden, so the shines begin only once the doors
 * are shut and lit.
 */
#include "foundation/kit/effects.h"
#include "foundation/localized_text.h"
#include "machines/lampora/celebrations/porta_dupla.h"
#include "machines/lampora/celebrations/props.h"

namespace vorandel {
namespace {

using namespace props;

constexpr float kShineSpeed = 11;
constexpr Vec2 kSignCorner{174, 35};

// `side` is 1 for the upper door and -1 for the lower.
PortaDupla::Door AddDoor(Node& stage, float side) {
    // A quarter of the stage's height puts the upper door at y = 56.5 when shut and at 169.5 when
    // open; the lower one mirrors it.
    const Vec2 shut{0, side * kStageSize.y / 4};
    PortaDupla::Door door{.node = &stage.AddChild("porta"), .open = shut * 3, .shut = shut};
    AddImage(*door.node, Art("door")).node().scale.y = side;
    // The two rows light from opposite ends.
    for (float column = -2; column <= 2; ++column) {
        Node& tile = door.node->AddChild("tile", Vec2{column * 73, 19.5f} * side);
        door.tiles.push_back(&AnimateTile(tile, AddImage(tile, Art("tile_cyan")), "tileOff", "tileOn"));
    }
    return door;
}

Node& AddSign(Node& root, int level) {
    Node& sign = AddImage(root, Art("door_sign")).node();
    AddLocalizedText(sign, "LINHA DUPLA", kit::Strong(31), {-58, 0}, {210, 56});
    kit::Pulse(AddText(sign, Multiplier(level), kit::Heading(44), {108, 0}).node());
    // At 76 above and below, the sparkles follow the rows of tiles on the shut doors: 56.5 + 19.5.
    for (const float row : {-76.0f, 76.0f}) kit::Sparkles(sign, {0, row}, {kStageSize.x, 60}, 8);
    SpringUp(sign);
    return Hidden(sign);
}

Node& AddBanner(Node& root, int level) {
    Node& banner = root.AddChild("BannerDupla");
    Sparks(banner, kYellow, 50, 800);
    AddImage(banner, Art("seal_pink"), {}, {320, 192});
    AddText(banner, Multiplier(level), kit::Heading(92));
    Sound(banner, "stinger").playOnEnable = true;
    banner.Add<BannerD>();
    return Hidden(banner);
}

}  // namespace

void BuildLinhaDupla(Node& root, const CelebrationPrize& prize) {
    root.Add<AudioSource>(prize.sound).playOnEnable = true;
    auto& dupla = root.Add<PortaDupla>();
    Node& stage = Stage(root, prize, kCyan);
    dupla.portas = {AddDoor(stage, 1), AddDoor(stage, -1)};

    Node& sign = AddSign(root, prize.level);
    Node& shines = Hidden(root.AddChild("shines"));
    dupla.Neon = {&sign, &shines};

    const auto [x, y] = kSignCorner;
    auto& draw = shines.Add<DrawBrilho>();
    draw.BannerDupla = &AddBanner(root, prize.level);
    // Clockwise from the top right; starting at the last marker, top left, the shine closes a full
    // lap there before `BrilhoD` destroys it.
    draw.brilho = [markers = Markers(shines, {{x, y}, {x, -y}, {-x, -y}, {-x, y}})](Node& shine) {
        shine.position = markers.back()->position;
        BuildShine(shine, kYellow);
        auto& run = shine.Add<BrilhoD>();
        run.Marca = markers;
        run.speed = kShineSpeed;
    };
}

}  // namespace vorandel
