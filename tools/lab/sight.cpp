#include "lab/sight.h"

#include "engine/draw/placement.h"
#include "engine/scene/world.h"
#include "engine/ui/input.h"
#include "foundation/screens/game_screen.h"

namespace vorandel::lab {
namespace {

// The login and loading screens fill the picture; a pop-up only dims it.
bool HidesWhatIsBehind(const Placement& placement) {
    const auto layer = static_cast<ScreenLayer>(placement.canvasOrder);
    return placement.blocksBeneath && (layer == ScreenLayer::Login || layer == ScreenLayer::Loading);
}

bool Shows(const Placement& placement, Text& text) {
    if (text.text.empty() || text.style.color.a * placement.tint.a <= 0) return false;
    const Rect bounds = placement.transform.Bounds(text.Bounds());
    return placement.transform.Determinant() != 0 && bounds.Overlaps(kPictureRect) &&
           (!placement.clip || placement.clip->Contains(bounds.Centre()));
}

std::optional<Vec2> PointOn(const Placement& placement, const std::vector<Placement>& placed) {
    constexpr Vec2 kTries[] = {{0, 0}, {-0.35f, 0}, {0.35f, 0}, {0, -0.35f}, {0, 0.35f}};
    const Rect rect = placement.node->LocalRect();
    for (const Vec2 offset : kTries) {
        const Vec2 point = placement.transform.Apply(rect.Centre() + rect.Size() * offset);
        if (Input::NodeAt(point, placed) == placement.node) return point;
    }
    return std::nullopt;
}

bool HasName(const Node& node, std::string_view name) {
    if (node.name == name) return true;
    const std::size_t slash = name.rfind('/');
    if (slash == std::string_view::npos || node.name != name.substr(slash + 1)) return false;
    for (const Node* above = node.parent(); above; above = above->parent()) {
        if (HasName(*above, name.substr(0, slash))) return true;
    }
    return false;
}

}  // namespace

Sight Sight::Take() {
    Sight sight;
    const auto shared = PlacedNodes(World::Current().Root());
    const std::vector<Placement>& placed = *shared;
    const Placement* cover = nullptr;
    for (const Placement& placement : placed) {
        if (HidesWhatIsBehind(placement) && !(cover && cover->SharesCanvasWith(placement))) {
            cover = &placement;
            sight.texts.clear();
        }
        for (Visual* visual : placement.node->visuals()) {
            if (!visual->enabled()) continue;
            if (auto* text = dynamic_cast<Text*>(visual)) {
                if (Shows(placement, *text)) sight.texts.push_back(text);
            } else if (auto* control = dynamic_cast<Control*>(visual)) {
                sight.controls.push_back({control, PointOn(placement, placed)});
            }
        }
    }
    return sight;
}

Text* Sight::FindText(std::string_view words) const {
    const auto found = std::ranges::find_if(texts, [&](Text* text) { return text->text.find(words) != words.npos; });
    return found == texts.end() ? nullptr : *found;
}

std::vector<SeenControl> Sight::Named(std::string_view name) const {
    std::vector<SeenControl> named;
    for (const SeenControl& seen : controls) {
        const Node& node = seen.control->node();
        const auto isItsCaption = [&](Text* text) { return text->text == name && text->node().IsInside(node); };
        if (HasName(node, name) || std::ranges::any_of(texts, isItsCaption)) named.push_back(seen);
    }
    return named;
}

std::vector<SeenControl> Sight::Pressable() const {
    std::vector<SeenControl> pressable = controls;
    std::erase_if(pressable, [](const SeenControl& seen) { return !seen.IsPressable(); });
    return pressable;
}

}  // namespace vorandel::lab
