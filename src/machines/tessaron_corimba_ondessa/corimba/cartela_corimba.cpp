#include "machines/tessaron_corimba_ondessa/corimba/cartela_corimba.h"

namespace vorandel {

// Crystal cyan for the small bets, through amethyst and rose, to lantern amber and gold for the big ones.
CartelaCorimba::CartelaCorimba() {
    frameColours = {Rgb(0x35d8ff), Rgb(0x2fbfff), Rgb(0x4aa2ff), Rgb(0x7a8cff), Rgb(0xb07aff),
                    Rgb(0xff7ad8), Rgb(0xffa23e), Rgb(0xffc63e), Rgb(0xffd75e), Rgb(0xfff3c4)};
}

}  // namespace vorandel
