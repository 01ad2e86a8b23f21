// The pointer and the keys. The window or a script queues events, and the next step hands them out before anything
// else runs. Reached with `AppState<Input>()`; components use the static queries.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/pointer_target.h"

namespace vorandel {

// Keys go by their lower-case names: "l", "f1", "space", "return", "backspace". The back key reaches `KeyDown` only
// when no `BackTarget` took it.
inline constexpr std::string_view kBackKey = "escape";

struct InputEvent {
    enum class Kind { PointerMove, PointerDown, PointerUp, Wheel, Key, Text };

    Kind kind;
    Vec2 position;     // in the picture; for the wheel, its notches
    std::string text;  // a key's name, or what was typed
};

struct Placement;

class Input : public Object {
public:
    Input();

    void Push(InputEvent event);

    // True during the step in which it happened.
    static bool KeyDown(std::string_view key);
    static bool AnyKeyDown() { return !AppState<Input>().keys_.empty(); }
    static bool PointerDown() { return AppState<Input>().wentDown_; }
    static bool PointerUp() { return AppState<Input>().wentUp_; }
    // What was typed during this step.
    static const std::string& Typed() { return AppState<Input>().typed_; }

    static bool PointerHeld() { return AppState<Input>().held_; }
    static Vec2 PointerPosition() { return AppState<Input>().pointer_.position; }

    // The node that the pointer went down on, while it is held. It may differ from what lay under the point before the
    // step, since a new scene's first frames run before the input.
    static Node* Pressed() { return AppState<Input>().pressed_.get(); }

    // The node that a press at that point would reach.
    static Node* NodeAt(Vec2 point);
    static Node* NodeAt(Vec2 point, const std::vector<Placement>& placed);

private:
    void Dispatch();
    // Hands the back key to the front-most `BackTarget`; false when it is the scene's to take.
    bool SendBack();
    void Move(Vec2 position);
    void Press();
    void Release();

    std::vector<InputEvent> queue_;
    std::vector<std::string> keys_;
    std::string typed_;
    PointerEvent pointer_;
    Handle<Node> hovered_, pressed_, dragged_;
    bool held_ = false, dragging_ = false, wentDown_ = false, wentUp_ = false;
};

}  // namespace vorandel
