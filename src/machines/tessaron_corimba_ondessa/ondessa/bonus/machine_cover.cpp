#include "machines/tessaron_corimba_ondessa/ondessa/bonus/machine_cover.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/draw/canvas.h"
#include "machines/tessaron_corimba_ondessa/ondessa/bonus/bonus_ondessa.h"

namespace vorandel {

void MachineCover::OnEnable() {
    if (!covered) return;
    covered->SetEnabled(false);
    for (AudioSource* source : covered->node().GetAllInChildren<AudioSource>()) {
        if (!source->isMusic || !source->IsPlaying()) continue;
        source->Stop();
        held_.emplace_back(source);
    }
}

// Unless another of its games is still shown, which then holds the music in turn.
void MachineCover::OnDisable() {
    const auto other =
        std::ranges::find_if(games, [this](const Node* game) { return game != &node() && game->activeInHierarchy(); });
    if (other != games.end()) {
        auto& heldThere = (*other)->Get<MachineCover>()->held_;
        heldThere.insert(heldThere.end(), held_.begin(), held_.end());
    } else if (covered) {
        covered->SetEnabled(true);
        for (const Handle<AudioSource>& source : held_) {
            if (source) source->Play();
        }
    }
    held_.clear();
}

void CoverWhileShown(Node& machine, std::initializer_list<Node*> games) {
    // A canvas at the scene's own order changes nothing but that it can be hidden.
    Canvas& canvas = machine.Get<Canvas>() ? *machine.Get<Canvas>() : machine.Add<Canvas>(0);
    for (Node* game : games) {
        auto& cover = game->Add<MachineCover>();
        cover.covered = &canvas;
        cover.games = games;
    }
}

}  // namespace vorandel
