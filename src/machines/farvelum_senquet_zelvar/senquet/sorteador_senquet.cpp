/*
 * Slides the door between its two places and keeps the flags that tell where it stands. A request
 * clears both ready flags and starts a Move routine, which sets its own flag again on arrival.
 */
#include "machines/farvelum_senquet_zelvar/senquet/sorteador_senquet.h"

#include "engine/audio/audio_source.h"
#include "engine/core/debug_log.h"
#include "engine/scene/node.h"
#include "machines/common/slide.h"

namespace vorandel {

double SorteadorSenquet::TravelSeconds() const { return Distance(normalPos, ExtraPos) / kUnit / speed; }

void SorteadorSenquet::OnStart() {
    node().position = normalPos;
    alterando_ = false;
    prontoSorteio_ = true;
    prontoExtra_ = false;
}

void SorteadorSenquet::setNormasPos() {
    alterando_ = true;
    // Cleared at the request, before the routine has moved the door.
    prontoSorteio_ = prontoExtra_ = false;
    StartRoutine(Move(normalPos, false));
}

void SorteadorSenquet::setExtraPos() {
    alterando_ = true;
    prontoSorteio_ = prontoExtra_ = false;
    StartRoutine(Move(ExtraPos, true));
}

// A move waits for the other one to end, so that the door never turns back halfway.
Routine SorteadorSenquet::Move(Vec2 target, bool toExtra) {
    bool& mine = toExtra ? settingToExtra_ : settingToNormal_;
    const bool& other = toExtra ? settingToNormal_ : settingToExtra_;
    if (other)
        DebugPrint(toExtra ? "conflict setToExtra settingToNormal=true" : "conflict setToNormal settingToExtra=true");
    while (other) co_await NextFrame();
    // Raised only after the wait: two requests that raised their flags first would wait on each
    // other for ever.
    mine = true;
    // No sound when the door is already in place.
    if (sndMove && node().position != target) sndMove->Play();
    co_await SlideTo(node(), target, speed);
    mine = false;
    alterando_ = settingToNormal_ || settingToExtra_;
    (toExtra ? prontoExtra_ : prontoSorteio_) = true;
}

}  // namespace vorandel
