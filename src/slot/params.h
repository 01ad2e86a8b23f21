// Which overlay is in front of the reels, and what the bonus dispatcher hands to the cauldron game. Every visit to the
// slot starts from new values.
#pragma once

#include "engine/core/services.h"

namespace vorandel {

enum class SlotOverlay {
    menuScene = -1,
    mainScene,  // the reels
    caldeiraoScene,
    morangoScene,
    dadoScene,
    roletaScene,
    tabelaScene,
    leituraScene,
    entradaScene,
    paramScene,
    saidaScene,
    dobraScene,
};

struct Params {
    SlotOverlay curScene = SlotOverlay::mainScene;
    int caldBonus = 0;       // what the cauldrons' values multiply; while they pay, the coins still to come
    bool isAbobora = false;  // the cauldron game is at its second stage, the pumpkins
    bool isOutros = false;   // the pots that weren't picked are opening

    static Params& Get() { return AppState<Params>(); }
    static bool ReelsInFront() { return Get().curScene == SlotOverlay::mainScene; }
};

}  // namespace vorandel
