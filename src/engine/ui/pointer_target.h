// A component that the pointer can reach, within its node's rectangle. Pictures and texts let the pointer through; a
// bare `PointerTarget` just stops it.
#pragma once

#include "engine/scene/visual.h"

namespace vorandel {

// In picture space.
struct PointerEvent {
    Vec2 position;
    Vec2 delta;  // since the last event
    Vec2 pressPosition;
};

class PointerTarget : public Visual {
public:
    Signal<> onPointerEnter;
    Signal<> onPointerExit;
    Signal<const PointerEvent&> onPointerDown;
    Signal<const PointerEvent&> onPointerUp;
    // Released where it was pressed, without a drag.
    Signal<const PointerEvent&> onPointerClick;

    // A drag goes to the nearest target, at or above the one pressed, that listens to `onDrag`; the wheel likewise.
    Signal<const PointerEvent&> onBeginDrag;
    Signal<const PointerEvent&> onDrag;
    Signal<const PointerEvent&> onEndDrag;
    Signal<Vec2> onWheel;
};

}  // namespace vorandel
