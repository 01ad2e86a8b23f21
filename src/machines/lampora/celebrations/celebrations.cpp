#include "machines/lampora/celebrations/celebrations.h"

#include <array>

#include "engine/draw/canvas.h"
#include "foundation/sound_manager.h"
#include "machines/common/sound_prize_manager.h"
#include "machines/lampora/celebrations/props.h"

namespace vorandel {
namespace {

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

const Celebration& OfLevel(int level) { return kCelebrations.at(level - kFirstCelebratedLevel); }

}  // namespace

std::string_view CelebrationSound(int level) { return OfLevel(level).sound; }

Node& ShowCelebration(int level, Node& card, int jackpot) {
    const Celebration& celebration = OfLevel(level);
    return card.parent()->Instantiate(celebration.name, [&](Node& root) {
        if (level < kFullCardLevel) root.position = card.position;
        root.Add<CanvasGroup>().blocksRaycasts = false;
        celebration.build(root, {level, SoundPrizeManager::LoadPrizeSound(celebration.sound), jackpot});
        // Before anything plays, or a muted game would let the first instant through.
        SoundManager::ConfigAudios(root);
    });
}

}  // namespace vorandel
