// Small components that a slot scene may carry. The game's own scene has none of them.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace vorandel {

// Reports an interstitial advert's events on the console.
class AdControl final : public Component {
public:
    void OnInterstitialClosed() const;
    void OnInterstitialFailed() const;
    void OnInterstitialReady() const;
};

class UtilsGrimsel final : public Component {
public:
    // In the background, in place of the current scene.
    void LoadScene(std::string_view scena) const;
};

// Holds the parameter "state" of its node's animator at a symbol's state, or at the animated one after it.
class PlayerController final : public Component {
public:
    void setSlot(int num);
    void animate() { pos_ = slotPos_ + 1; }
    void changeState(int state);
    // "left" or "right"; a change turns the node to face the other way.
    void changeDirection(std::string_view direction);

private:
    void OnUpdate() override { changeState(pos_); }

    int pos_ = 1;
    int slotPos_ = 0;
    std::string currentDirection_ = "left";
};

// The same for an animator with two states to a symbol: 1 and 2 for the first, 3 and 4 for the second, and so on.
class PlayerController3 final : public Component {
public:
    void setSlot(int num, int lin);
    void animate(bool animar) { anima_ = animar; }

private:
    void OnStart() override;
    void OnUpdate() override;

    int pos_ = 0;
    bool anima_ = false;
};

}  // namespace vorandel
