// The show around a win: amounts that rise from the winning cells, sparks, coins, and a banner for the great moments.
// Nothing waits for it and nothing depends on it.
#pragma once

#include "engine/scene/node.h"
#include "slot/rules/pay_table.h"

namespace vorandel {

class ParticleSystem;
class Text;

class SlotEffects final : public Component {
public:
    Node* risingAmounts = nullptr;  // centred on the reels, as are the particles
    ParticleSystem* sparks = nullptr;
    ParticleSystem* coins = nullptr;
    ParticleSystem* confetti = nullptr;
    Node* gnome = nullptr;
    Node* jackpotGlow = nullptr;
    Node* banner = nullptr;
    Text* bannerTitle = nullptr;
    Text* bannerAmount = nullptr;

    void ShowLineWin(const LineWin& win, int amount);
    void ShowJackpot(SlotJackpot jackpot, int prize);
    void SetJackpotsLive(bool live) { jackpotGlow->SetActive(live); }

private:
    void Rise(std::string text, Vec2 from);
};

}  // namespace vorandel
