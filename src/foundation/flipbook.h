// Shows a row of pictures on an image, one after another.
#pragma once

#include <string_view>
#include <vector>

#include "engine/draw/image.h"

namespace vorandel {

using Frames = std::vector<Sprite>;

// The pictures named `prefix` and 0, 1, 2 and so on, as far as they go.
Frames NumberedFrames(std::string_view prefix);

// Each operation takes the place of whatever was playing.
class Flipbook final : public Component {
public:
    explicit Flipbook(Image& image) : image_(image) {}

    void Loop(Frames frames, double secondsEach, double delay = 0);
    // Once. It can be awaited, and its last picture stays.
    RoutineHandle Play(Frames frames, double secondsEach);
    void Show(Sprite picture);
    void Stop() { playing_.Stop(); }

private:
    RoutineHandle Replace(Routine routine);
    Routine Flipping(Frames frames, double secondsEach, double delay, bool loops);

    Image& image_;
    RoutineHandle playing_;
};

// Has pictures loaded ahead of their turn, or an animation would blink the first time that it plays.
class FramePreloader final : public Visual {
public:
    void Add(const Frames& frames);
    void Paint(Painter& painter) override;

private:
    Frames frames_;
};

}  // namespace vorandel
