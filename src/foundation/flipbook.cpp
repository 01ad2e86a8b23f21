/*
 * Flipbook runs at most one Flipping routine, whose handle is in `playing_`; starting another or
 * showing a still picture stops it first. FramePreloader keeps a separate set of frames and asks
 * the painter for them on each paint.
 */
#include "foundation/flipbook.h"

#include "engine/draw/painter.h"

namespace vorandel {

// Number 0 is taken without a check, so the row is never empty. The count so far is the next
// number: with 0, 1 and 3 present, the row ends after 1.
Frames NumberedFrames(std::string_view prefix) {
    const auto name = [prefix](std::size_t number) { return std::string(prefix) + std::to_string(number); };
    Frames frames = {Sprite(name(0))};
    while (Sprite::Exists(name(frames.size()))) frames.emplace_back(name(frames.size()));
    return frames;
}

void Flipbook::Loop(Frames frames, double secondsEach, double delay) {
    Replace(Flipping(std::move(frames), secondsEach, delay, /*loops=*/true));
}

RoutineHandle Flipbook::Play(Frames frames, double secondsEach) {
    return Replace(Flipping(std::move(frames), secondsEach, 0, /*loops=*/false));
}

void Flipbook::Show(Sprite picture) {
    // A routine left running would replace the still picture at its next frame.
    Stop();
    image_.sprite = std::move(picture);
}

RoutineHandle Flipbook::Replace(Routine routine) {
    Stop();
    return playing_ = StartRoutine(std::move(routine));
}

// The frames are taken by value, since the routine outlives the call that started it.
Routine Flipbook::Flipping(Frames frames, double secondsEach, double delay, bool loops) {
    if (delay > 0) co_await Seconds(delay);
    do {
        for (const Sprite& frame : frames) {
            image_.sprite = frame;
            // The last frame gets its full time too, so whoever awaits Play resumes after it.
            co_await Seconds(secondsEach);
        }
    } while (loops && !frames.empty());
}

void FramePreloader::Add(const Frames& frames) {
    for (const Sprite& frame : frames) {
        // Frames shared by several animations are kept once.
        if (std::ranges::find(frames_, frame) == frames_.end()) frames_.push_back(frame);
    }
}

void FramePreloader::Paint(Painter& painter) {
    for (const Sprite& frame : frames_) painter.RegionOf(frame, frame.size());
}

}  // namespace vorandel
