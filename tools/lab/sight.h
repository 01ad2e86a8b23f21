// What a player would see of the running application, and what they could press.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/draw/text.h"
#include "engine/ui/control.h"

namespace vorandel::lab {

struct SeenControl {
    Control* control;
    // A point at which the pointer reaches it; none when it is covered or out of the picture.
    std::optional<Vec2> point;

    const std::string& name() const { return control->node().name; }
    bool IsPressable() const { return point && control->IsInteractable(); }
};

// Good until the next step.
struct Sight {
    static Sight Take();

    // The first text that contains these words.
    Text* FindText(std::string_view words) const;
    // The controls with that node name, or with exactly that text on them. "parent/name" narrows a name down.
    std::vector<SeenControl> Named(std::string_view name) const;
    std::vector<SeenControl> Pressable() const;

    std::vector<Text*> texts;
    std::vector<SeenControl> controls;
    // What is out of place on a page at rest: a picture that the page's edge cuts off, a text across a picture's edge.
    std::vector<std::string> slips;
};

}  // namespace vorandel::lab
