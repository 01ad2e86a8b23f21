/*
 * Holds the fixed tables that turn a symbol or a jackpot into its picture or text key, and builds
 * two particle effects. The lookups use the enum's value as an index, so the order of a table's
 * rows matters.
 */
#include "slot/slot_look.h"

#include "engine/scene/node.h"
#include "foundation/kit/style.h"

namespace vorandel {
namespace {

// In the order of SlotSymbol: Owl is 7 and finds the eighth picture.
constexpr const char* kSymbolPictures[kSlotSymbols] = {
    "slot/symbol_lantern",  "slot/symbol_wheel", "slot/symbol_dice", "slot/symbol_acorn", "slot/symbol_strawberry",
    "slot/symbol_mushroom", "slot/symbol_gnome", "slot/symbol_owl",  "slot/symbol_frog",  "slot/symbol_cauldron",
};

struct JackpotLook {
    const char* plaque;
    const char* name;
};

// In the order of SlotJackpot's values. A jackpot without a row here would get null pointers for
// its plaque and its name.
constexpr JackpotLook kJackpotLooks[kSlotJackpots.size()] = {
    {"slot/jackpot_min", "ACUMULADO MÍNIMO"},
    {"slot/jackpot_med", "ACUMULADO MÉDIO"},
    {"slot/jackpot_max", "ACUMULADO MÁXIMO"},
};

// A scene opens with this many seconds' worth of fireflies already about.
constexpr float kFirefliesHeadStart = 2.5f;

}  // namespace

Sprite SpriteOfSymbol(SlotSymbol symbol) { return kSymbolPictures[static_cast<int>(symbol)]; }

Sprite PlaqueOfJackpot(SlotJackpot jackpot) { return kJackpotLooks[static_cast<int>(jackpot)].plaque; }

const char* NameOfJackpot(SlotJackpot jackpot) { return kJackpotLooks[static_cast<int>(jackpot)].name; }

void AddFireflies(Node& parent, Vec2 at, Vec2 area, float perSecond) {
    // The burst stands in for the fireflies of the seconds before: at 4 per second, 10 appear at
    // once. The cast drops the fraction, so 0.3 per second starts with none.
    const ParticleStyle style{.sprites = {"kit/glow"},
                              .colors = {Rgb(0xfff08a), Rgb(0xc8ff7a), Rgb(0x8ff3ff)},
                              .additive = true,
                              .burst = static_cast<int>(perSecond * kFirefliesHeadStart),
                              .rate = perSecond,
                              .area = area,
                              .life = {3, 5},
                              .size = {12, 28},
                              .speed = {6, 24},
                              .fadeIn = 0.3f,
                              .fadeOut = 0.4f,
                              .playOnEnable = true};
    parent.AddChild("fireflies", at).Add<ParticleSystem>(style);
}

ParticleSystem& AddSparks(Node& parent, float scale) {
    // A scale of 2 gives sizes of 40 to 84 and speeds of 140 to 420, while the area and the life
    // stay as they are.
    const ParticleStyle style{.sprites = {"kit/sparkle"},
                              .colors = {kit::kCream, kit::kGold},
                              .additive = true,
                              .area = Uniform(70),
                              .life = {0.4f, 0.85f},
                              .size = {20 * scale, 42 * scale},
                              .speed = {70 * scale, 210 * scale},
                              .spin = {-180, 180},
                              .endScale = 0.3f,
                              .worldSpace = true};
    return parent.AddChild("sparks").Add<ParticleSystem>(style);
}

}  // namespace vorandel
