// Two lights of Lampora's cabinet: the glow behind the jackpot plaque, and the neon grid of the extra-ball offer.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace vorandel {

class Image;

class BrilhoAcumulado final : public Component {
public:
    Image* glow = nullptr;

    // On, it fades in from nothing, even if it was lit. Either fade takes the place of a running one.
    void Ligado(bool on);
    // Puts it out at once.
    void OnAwake();

private:
    Routine Fade(bool in);

    RoutineHandle fade_;
    bool lit_ = false;
};

class NeonGrade final : public Component {
public:
    std::vector<Image*> neon;
    bool EnableNeon = false;  // it pulses while this is set, and is dark otherwise

private:
    void OnStart() override;
    void Neon();

    int tenths_ = 10;
    bool falling_ = false;
};

}  // namespace vorandel
