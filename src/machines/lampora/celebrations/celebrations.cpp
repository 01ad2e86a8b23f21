/*
 * Maps each celebrated level to its name, sound and builder, and shows the matching celebration on
 * a card. The banners are registered from one table, which also answers for the sound names, so
 * the two can't disagree.
 */
#include "machines/lampora/celebrations/celebrations.h"

#include <array>

#include "machines/common/prize_banners.h"
#include "machines/common/sound_prize_manager.h"
#include "machines/lampora/celebrations/props.h"

namespace vorandel {
namespace {

// Rows are found by position, so their order must follow the levels; the last two share a name and
// a builder and differ in sound.
struct Celebration {
    const char* name;
    const char* sound;
    void (*build)(Node&, const CelebrationPrize&);
};

// By level.
constexpr std::array<Celebration, kJackpotLevel - kFirstCelebratedLevel + 1> kCelebrations = {{
    {"linhaDupla", "l2", BuildLinhaDupla},
    {"linhaMira", "mira", BuildLinhaMira},
    {"linhaAlmost", "almost", BuildLinhaAlmost},
    {"linhaPerimetro", "perimetro", BuildLinhaPerimetro},
    {"linhaBingo", "bingo", BuildLinhaBingo},
    {"linhaBingo", "acumulado", BuildLinhaBingo},
}};

// Level 10 gives row 0 and level 15 row 5; a level outside that range makes at() throw.
const Celebration& OfLevel(int level) { return kCelebrations.at(level - kFirstCelebratedLevel); }

PrizeBanners MakeBanners() {
    PrizeBanners banners;
    for (int level = kFirstCelebratedLevel; level <= kJackpotLevel; ++level) {
        // Refers into the constant table, not to a loop local, so the lambda may keep the
        // reference after the loop ends.
        const Celebration& celebration = OfLevel(level);
        banners.Add(level,
                    {celebration.name, level < kFullCardLevel, [&celebration](Node& root, const BannerShow& show) {
                         celebration.build(
                             root, {show.prize, SoundPrizeManager::LoadPrizeSound(celebration.sound), show.amount});
                     }});
    }
    return banners;
}

}  // namespace

std::string_view CelebrationSound(int level) { return OfLevel(level).sound; }

Node& ShowCelebration(int level, Cartela& card, int jackpot) {
    static const PrizeBanners banners = MakeBanners();
    return banners.Show(card, {.prize = level, .amount = jackpot});
}

}  // namespace vorandel
