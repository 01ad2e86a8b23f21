#include "machines/tessaron_corimba_ondessa/tessaron/cartela_tessaron.h"

#include <algorithm>
#include <array>

#include "engine/draw/image.h"

namespace vorandel {
namespace {

// Embers for the small bets, flames for the middle ones and gold for the big ones.
constexpr std::array kFrameColours = {Rgb(0xff8a3d), Rgb(0xff6a2b), Rgb(0xff4e2b), Rgb(0xff3a4a), Rgb(0xff3a78),
                                      Rgb(0xe04bff), Rgb(0xffb43a), Rgb(0xffd24a), Rgb(0xffe680), Rgb(0xfff4c4)};

Color FrameColour(int bet) {
    if (bet >= 50) return kFrameColours.back();
    if (bet > 10) return kFrameColours[bet >= 25 ? 8 : 7];
    return kFrameColours[std::clamp(bet, 1, 10) - 1];
}

}  // namespace

void CartelaTessaron::setAposta(int bet) {
    LinesCard::setAposta(bet);
    frame->color = FrameColour(bet);
}

}  // namespace vorandel
