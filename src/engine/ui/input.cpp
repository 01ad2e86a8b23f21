/*
 * Queues pointer and key events and hands them out at the start of each world step, as signals to
 * the targets on nodes and as per-step key and text state. Dispatch drains the queue; each press
 * or release first goes through Move, which finds the node under the pointer. Press then remembers
 * that node, and Release uses it to decide on a click. Handlers may change the tree, so Send notes
 * a change after any signal that had a target.
 */
#include "engine/ui/input.h"

#include <ranges>

#include "engine/draw/placement.h"
#include "engine/scene/world.h"
#include "engine/ui/back_target.h"

namespace vorandel {
namespace {

// A finger never lifts exactly where it landed.
constexpr float kDragThreshold = 18;

// A null node gives an empty list, so Send and NearestListener can be handed one without a check.
std::vector<PointerTarget*> TargetsOn(const Node* node) {
    std::vector<PointerTarget*> targets;
    if (!node) return targets;
    for (Visual* visual : node->visuals()) {
        auto* target = dynamic_cast<PointerTarget*>(visual);
        if (target && target->IsActiveAndEnabled()) targets.push_back(target);
    }
    return targets;
}

// What the handlers do isn't known, so the tree counts as changed.
template <class Member, class... Arguments>
void Send(const Node* node, Member signal, const Arguments&... arguments) {
    const std::vector<PointerTarget*> targets = TargetsOn(node);
    for (PointerTarget* target : targets) (target->*signal).Emit(arguments...);
    if (!targets.empty()) World::Current().Root().NoteChange();
}

// Starts at the node itself and climbs through its parents. Disabled targets don't count, and the
// result is null when nobody listens, which Send then ignores.
template <class Member>
Node* NearestListener(Node* node, Member signal) {
    const auto listens = [signal](PointerTarget* target) { return (target->*signal).HasListeners(); };
    while (node && std::ranges::none_of(TargetsOn(node), listens)) node = node->parent();
    return node;
}

bool Covers(const Placement& placement, Vec2 point) {
    const Node& node = *placement.node;
    // A transform with a zero determinant, such as a scale of 0, has no inverse to take the point
    // back with.
    if (node.size.x <= 0 || node.size.y <= 0 || placement.transform.Determinant() == 0) return false;
    // The point is brought into the node's own space, so a turned or scaled node is still tested
    // against its plain rectangle. The clip is compared with the point as given.
    return node.LocalRect().Contains(placement.transform.Inverse().Apply(point)) &&
           (!placement.clip || placement.clip->Contains(point));
}

}  // namespace

Input::Input() { World::Current().onStepBegin.Connect(this, &Input::Dispatch); }

void Input::Push(InputEvent event) {
    // Only neighbouring moves merge, so a move never crosses a press or a release. From x = 10,
    // queued moves to 14 and 20 become a single one whose delta is 10.
    const bool movesOn =
        event.kind == InputEvent::Kind::PointerMove && !queue_.empty() && queue_.back().kind == event.kind;
    if (movesOn) queue_.pop_back();
    queue_.push_back(std::move(event));
}

bool Input::KeyDown(std::string_view key) { return std::ranges::count(AppState<Input>().keys_, key) > 0; }

Node* Input::NodeAt(Vec2 point) {
    return kPictureRect.Contains(point) ? NodeAt(point, *PlacedNodes(World::Current().Root())) : nullptr;
}

Node* Input::NodeAt(Vec2 point, const std::vector<Placement>& placed) {
    if (!kPictureRect.Contains(point)) return nullptr;
    const Placement* blocker = nullptr;
    // Walks from the last placement to the first. Once a blocker is met, only placements on its
    // canvas can still be found; the first one from another canvas ends the search. A blocker is
    // noted before its own test, so it can itself be the answer.
    for (const Placement& placement : std::views::reverse(placed)) {
        if (blocker && !placement.SharesCanvasWith(*blocker)) break;
        if (!placement.takesPointer) continue;
        if (placement.blocksBeneath) blocker = &placement;
        if (Covers(placement, point) && !TargetsOn(placement.node).empty()) return placement.node;
    }
    return nullptr;
}

void Input::Dispatch() {
    using Kind = InputEvent::Kind;
    // Cleared before any event is handled, which is what limits these answers to a single step.
    keys_.clear();
    typed_.clear();
    wentDown_ = wentUp_ = false;
    // After a release, the rest waits a step: a second press then meets whatever the first one opened or closed.
    std::size_t handled = 0;
    while (handled < queue_.size() && !wentUp_) {
        // Copied, because a handler may call Push, and a growing queue would invalidate a
        // reference.
        const InputEvent event = queue_[handled];
        // So does a key that follows other typing: a step's keys and text don't say in which order they came.
        if (event.kind == Kind::Key && !(keys_.empty() && typed_.empty())) break;
        ++handled;
        switch (event.kind) {
            case Kind::PointerMove: Move(event.position); break;
            // Move comes first so that a touch without any earlier move still presses the node
            // beneath it.
            case Kind::PointerDown: Move(event.position), Press(); break;
            case Kind::PointerUp: Move(event.position), Release(); break;
            case Kind::Wheel:
                // A wheel event carries notches instead of a place, so the last known pointer
                // position picks the node.
                Send(NearestListener(NodeAt(pointer_.position), &PointerTarget::onWheel), &PointerTarget::onWheel,
                     event.position);
                break;
            case Kind::Key:
                // Other keys never get to SendBack, and a back key that was taken isn't recorded.
                if (event.text != kBackKey || !SendBack()) keys_.push_back(event.text);
                break;
            // A key is handled only while this step has no key or text yet, so any recorded key
            // came before this text. InputField relies on that when it erases first and appends
            // afterwards.
            case Kind::Text: typed_ += event.text; break;
        }
    }
    // Whatever the loop left waits at the front for the next step.
    queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(handled));
}

// Walks the placements as NodeAt does, but without a point: where the pointer is doesn't matter.
bool Input::SendBack() {
    const std::shared_ptr<const std::vector<Placement>> placed = PlacedNodes(World::Current().Root());
    const Placement* blocker = nullptr;
    for (const Placement& placement : std::views::reverse(*placed)) {
        if (blocker && !placement.SharesCanvasWith(*blocker)) break;
        if (!placement.takesPointer) continue;
        if (placement.blocksBeneath) blocker = &placement;
        if (BackTarget* target = placement.node->Get<BackTarget>(); target && target->IsActiveAndEnabled()) {
            // Ends the search, so targets further back aren't asked and the key is recorded for
            // KeyDown.
            if (target->letsThrough) return false;
            target->onBack.Emit();
            World::Current().Root().NoteChange();
            return true;
        }
    }
    // With no target found, a blocker still swallows the key, so that what lies behind it doesn't
    // react.
    return blocker != nullptr;
}

void Input::Move(Vec2 position) {
    pointer_.delta = position - pointer_.position;
    pointer_.position = position;

    if (Node* over = NodeAt(position); over != hovered_.get()) {
        Send(std::exchange(hovered_, over).get(), &PointerTarget::onPointerExit);
        Send(over, &PointerTarget::onPointerEnter);
    }
    // A distance of exactly 18 is still a click. The flag is set even when nobody listens to
    // onDrag, so a long slide never ends as a click.
    if (held_ && !dragging_ && Distance(position, pointer_.pressPosition) > kDragThreshold) {
        dragging_ = true;
        dragged_ = NearestListener(pressed_.get(), &PointerTarget::onDrag);
        // When an ancestor takes the drag, such as a scroll view around a button, the pressed node
        // gets its onPointerUp now. Emptying pressed_ keeps Release from sending it another one or
        // a click.
        if (dragged_ && dragged_ != pressed_) {
            Send(std::exchange(pressed_, {}).get(), &PointerTarget::onPointerUp, pointer_);
        }
        Send(dragged_.get(), &PointerTarget::onBeginDrag, pointer_);
    }
    if (pointer_.delta != Vec2{}) Send(dragged_.get(), &PointerTarget::onDrag, pointer_);
}

void Input::Press() {
    // A second press while one is held changes nothing, and neither does a release without a
    // press.
    if (std::exchange(held_, true)) return;
    wentDown_ = true;
    pointer_.pressPosition = pointer_.position;
    pressed_ = hovered_;
    Send(pressed_.get(), &PointerTarget::onPointerDown, pointer_);
}

void Input::Release() {
    if (!std::exchange(held_, false)) return;
    wentUp_ = true;
    Node* pressed = std::exchange(pressed_, {}).get();
    Send(pressed, &PointerTarget::onPointerUp, pointer_);
    Send(std::exchange(dragged_, {}).get(), &PointerTarget::onEndDrag, pointer_);
    // Asked after the handlers above, which may have removed or covered the node. It tests the
    // press position because a small slip may end outside the node. The exchange stands first so
    // that the flag is reset in every case.
    if (!std::exchange(dragging_, false) && pressed && NodeAt(pointer_.pressPosition) == pressed) {
        Send(pressed, &PointerTarget::onPointerClick, pointer_);
    }
}

}  // namespace vorandel
