/*
 * Slides a cover over a card or away from it, with a sound for each direction, and builds the node
 * tree for it. A request starts one slide, and the state changes only once the cover has arrived.
 */
#include "machines/common/abre_fecha.h"

#include "engine/audio/audio_source.h"
#include "engine/draw/canvas.h"
#include "engine/scene/node.h"
#include "machines/common/slide.h"

namespace vorandel {

void AbreFecha::togle(bool open) {
    if (Alterando() || open == aberta_) return;
    (open ? sndAbre : sndFecha)->Play();
    slide_ = StartRoutine(Slide(open));
}

Routine AbreFecha::Slide(bool open) {
    // Shown before the slide in both directions, because a cover resting open is hidden.
    cover->SetActive(true);
    co_await SlideTo(*cover, open ? pivotAbre : pivotFecha, speed);
    aberta_ = open;
    cover->SetActive(!open);
}

AbreFecha& AddShutter(Node& parent, Vec2 size, float cornerRadius) {
    Node& node = parent.AddChild("shutter");
    auto& shutter = node.Add<AbreFecha>();
    shutter.sndAbre = &node.Add<AudioSource>("machines/cover_open");
    shutter.sndFecha = &node.Add<AudioSource>("machines/cover_close");
    // Open rests one full height above the opening, where the mask cuts the cover off.
    shutter.pivotAbre = {0, size.y};

    Node& opening = node.AddChild("opening", {}, size);
    opening.Add<Mask>(cornerRadius);
    shutter.cover = &opening.AddChild("cover", shutter.pivotAbre, size);
    shutter.cover->SetActive(false);
    return shutter;
}

}  // namespace vorandel
