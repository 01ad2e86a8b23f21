// The bar of seconds left that each of Ondessa's bonus games shows, with the seconds written beside it. Its last
// seconds turn it to coral, so that the end is seen coming.
#pragma once

#include "engine/scene/component.h"

namespace vorandel {

class Image;
class Text;

class TimeBar final : public Component {
public:
    static constexpr int kWarningSeconds = 10;

    Image* fill = nullptr;
    Text* count = nullptr;

    int value() const { return seconds_; }
    void Set(int seconds);

private:
    int seconds_ = 0;
};

}  // namespace vorandel
