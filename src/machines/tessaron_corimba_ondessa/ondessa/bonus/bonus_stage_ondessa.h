// What the scenes of Ondessa's three bonus games have in common: a hidden root over the machine and under the top bar,
// a backdrop under the sea, a title, the time bar, plates of coins and the sound sources. Pictures and clips go by
// their names within "ondessa/bonus/".
#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/draw/text.h"
#include "foundation/kit/kit.h"

namespace vorandel {

class TimeBar;

class BonusStageOndessa {
public:
    // The machine's scene is at order 0 and the top bar at 10.
    static constexpr int kCanvasOrder = 5;
    // Below the top bar.
    static constexpr float kTop = 288;
    static constexpr Vec2 kTimeBarAt{-430, 238};
    static constexpr Vec2 kTotalAt{450, 238};

    // A root named `name` under `parent`, hidden; while shown it takes every press meant for the machine.
    BonusStageOndessa(Node& parent, std::string name, const std::string& backdrop);

    Node& root() const { return root_; }

    static std::string Path(const std::string& name) { return "ondessa/bonus/" + name; }
    // Loaded with the machine, so that the game's first showing doesn't wait for them.
    Sprite Picture(const std::string& name);

    // The title and, under it, the line that tells what to do; both are keys.
    void Title(const std::string& key, const std::string& hint, float x = 0);
    TimeBar& Timer(Vec2 at = kTimeBarAt);
    // A caption (a key) over an amount; returns the amount.
    Text& Plate(const std::string& caption, Vec2 at, float width, float size);
    AudioSource& Effects();
    AudioSource& Music(const std::string& name);
    static AudioClip Clip(const std::string& name) { return Path(name); }

private:
    Node& root_;
    std::vector<Sprite> pictures_;
    class FramePreloader& preloader_;
};

}  // namespace vorandel
