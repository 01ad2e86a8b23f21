#include "machines/tessaron_corimba_ondessa/tessaron/cartela_tessaron.h"

namespace vorandel {

// Embers for the small bets, flames for the middle ones and gold for the big ones.
CartelaTessaron::CartelaTessaron() {
    frameColours = {Rgb(0xff8a3d), Rgb(0xff6a2b), Rgb(0xff4e2b), Rgb(0xff3a4a), Rgb(0xff3a78),
                    Rgb(0xe04bff), Rgb(0xffb43a), Rgb(0xffd24a), Rgb(0xffe680), Rgb(0xfff4c4)};
}

}  // namespace vorandel
