// Builds what the scenes of the bonus games have in common: a corner of the garden, a title, signs and effects.
#pragma once

#include <string>

#include "foundation/flipbook.h"
#include "foundation/kit/kit.h"
#include "slot/bonus/bonus_game.h"

namespace vorandel {

class BonusStage {
public:
    static constexpr Vec2 kLeftSign{-478, 290};
    static constexpr Vec2 kRightSign{478, 290};

    // Pictures and clips go by their names within "slot/bonus/".
    struct Look {
        std::string backdrop;
        std::string music;
        std::string title;  // a key, as is the hint
        std::string hint;
        float titleX = 0;
    };

    BonusStage(BonusGame& game, const Look& look);

    Node& root() const { return game_.node(); }

    // Returns its counter.
    Text* Sign(std::string caption, Vec2 at, float scale = 1);
    // The balance, in the lower left corner.
    void Balance();
    // Returns its line of text.
    Text* Plate(Vec2 at, const TextStyle& style);

    AudioSource* Sound(const std::string& name);
    Sprite Picture(const std::string& name);
    // The pictures of that name, numbered from 0.
    Frames Animation(const std::string& name);

    // One of the things to pick from, with a `Flipbook`. It springs up after its elder siblings, and is named `name`
    // and its place among them.
    static Button* Pickable(Node& parent, const std::string& name, const Sprite& picture, Vec2 at, Vec2 size = {});
    // Where the backdrops leave room for the nth of five.
    static constexpr float ColumnX(int index) { return (index - 2) * 240.0f; }

private:
    BonusGame& game_;
    FramePreloader& preloader_;
};

// A big multiplier before turning rays, which springs up when its node is activated. Returns the text.
Text* BuildMultiplier(Node& parent, Vec2 at);
// Moves the node to and fro about where it is, out of step with its siblings.
void Drift(Node& node, float height, float degrees);

}  // namespace vorandel
