#include "lab/sight.h"

#include <fmt/format.h>

#include "bingo/shell/scroll_snap_tabela.h"
#include "engine/draw/image.h"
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

bool Holds(const Rect& outer, const Rect& inner) {
    constexpr float kLeeway = 1;
    return inner.min.x >= outer.min.x - kLeeway && inner.min.y >= outer.min.y - kLeeway &&
           inner.max.x <= outer.max.x + kLeeway && inner.max.y <= outer.max.y + kLeeway;
}

// The pager whose page the node is on, with the page's place, while it is at rest: a page then shows whole.
const Node* PagerAtRest(const Node& node, Rect& page) {
    for (const Node* above = node.parent(); above; above = above->parent()) {
        const auto* pager = above->Get<ScrollSnapTabela>();
        if (!pager) continue;
        if (!pager->AtRest()) return nullptr;
        page = above->WorldTransform().Bounds(above->LocalRect());
        return above;
    }
    return nullptr;
}

// Whether a picture on a page reaches past the page's edge, and is cut off there. A mask on the page, such as a
// ball's, cuts it off first.
bool LeavesThePage(const Placement& placement, const Rect& page, const Rect& shown) {
    if (!shown.Overlaps(page) || Holds(page, shown)) return false;
    for (const ClipArea* clip = placement.clip.get(); clip; clip = clip->outer.get()) {
        Rect open{clip->corners.front(), clip->corners.front()};
        for (const Vec2 corner : clip->corners) open = open.Including(corner);
        if (Holds(page, open) && !Holds(open, page)) return false;
    }
    return true;
}

struct PagePicture {
    const Node* pager;
    Rect shown;
    const Node* node;
};

// A text that lies across the edge of a picture under it, such as a figure over a card's frame.
void CheckAcrossPictures(const Text& text, const Rect& shown, const Node* pager,
                         const std::vector<PagePicture>& pictures, Sight& sight) {
    for (const PagePicture& picture : pictures) {
        if (picture.pager != pager || !picture.shown.Overlaps(shown)) continue;
        if (Holds(picture.shown, shown) || Holds(shown, picture.shown)) continue;
        sight.slips.push_back(
            fmt::format("\"{}\" lies across the edge of the picture {}", text.text, picture.node->name));
    }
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
    // Of the pages at rest, what is drawn there, so that a text drawn later can be found across a picture's edge. Lists
    // that scroll freely cut what passes their edge, as they should, so only pages are looked at.
    std::vector<PagePicture> pictures;
    for (const Placement& placement : placed) {
        if (HidesWhatIsBehind(placement) && !(cover && cover->SharesCanvasWith(placement))) {
            cover = &placement;
            sight.texts.clear();
            sight.slips.clear();
            pictures.clear();
        }
        Rect page;
        const Node* pager = PagerAtRest(*placement.node, page);
        for (Visual* visual : placement.node->visuals()) {
            if (!visual->enabled()) continue;
            if (auto* text = dynamic_cast<Text*>(visual)) {
                if (!Shows(placement, *text)) continue;
                sight.texts.push_back(text);
                if (pager)
                    CheckAcrossPictures(*text, placement.transform.Bounds(text->Bounds()), pager, pictures, sight);
            } else if (auto* image = dynamic_cast<Image*>(visual)) {
                // A glow is light that may spill over.
                if (!pager || !image->sprite || image->additive || image->color.a * placement.tint.a <= 0) continue;
                const Rect shown = placement.transform.Bounds(placement.node->LocalRect());
                if (LeavesThePage(placement, page, shown)) {
                    sight.slips.push_back("this picture leaves its page: " + placement.node->name);
                }
                pictures.push_back({pager, shown, placement.node});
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
