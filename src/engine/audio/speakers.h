// Makes the game's voices heard. It only follows: nothing that the game does depends on it.
#pragma once

#include <memory>

namespace vorandel {

class Speakers {
public:
    // Without a sound device it stays silent.
    Speakers();
    ~Speakers();

    // Starts, adjusts and stops sounds to match the audio sources. Call it once a frame.
    void Follow();
    // Stops everything; the next `Follow` takes each voice up again where the game has it.
    void Silence();

private:
    class Output;

    std::unique_ptr<Output> output_;
};

}  // namespace vorandel
