/*
 * Runs the panel of marks for one offer at a time. `Show` sorts the slots into free and other ones
 * and starts a routine that lights the marks in turn; when that ends, the buttons are enabled and
 * the free slots swap their mark for an icon. `Hide` can cut this short at any point.
 */
#include "machines/common/marcas_extras.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/ui/button.h"

namespace vorandel {

void MarcasExtras::Show(const std::vector<bool>& freeSlots) {
    node().SetActive(true);
    // A routine left over from the last offer would go on counting in `shown_` and enable the
    // buttons too early.
    StopAllRoutines();
    SetButtons(false);
    gratis_.clear();
    gatos_.clear();
    for (std::size_t slot = 0; slot < marcas.size(); ++slot) {
        marcas[slot]->SetActive(false);
        if (slot < gatinhos.size()) {
            gatinhos[slot]->position = marcas[slot]->position;
            gatinhos[slot]->SetActive(false);
        }
        // The list may be shorter than the marks: with 4 marks and {false, true}, slot 1 is free
        // and slots 0, 2 and 3 are not.
        const bool free = slot < freeSlots.size() && freeSlots[slot];
        (free ? gratis_ : gatos_).push_back(static_cast<int>(slot));
    }
    shown_ = 0;
    lit_ = false;
    OnShow();
    StartRoutine(mostraMarcas());
}

void MarcasExtras::Hide() {
    StopAllRoutines();
    SetButtons(false);
    lit_ = false;
    node().SetActive(false);
}

Routine MarcasExtras::mostraMarcas() {
    for (Node* mark : marcas) {
        mark->SetActive(true);
        ++shown_;
        // The wait follows the last mark too, so 10 marks take about a second before the buttons
        // work.
        co_await Seconds(kMarkInterval);
    }
    SetButtons(true);
    sorteaGratis();
}

void MarcasExtras::sorteaGratis() {
    for (const int slot : gratis_) {
        marcas[static_cast<std::size_t>(slot)]->SetActive(false);
        if (static_cast<std::size_t>(slot) < gatinhos.size()) gatinhos[static_cast<std::size_t>(slot)]->SetActive(true);
    }
    lit_ = true;
    OnFreeShown();
}

bool MarcasExtras::isGratis(int slot) const { return std::ranges::find(gratis_, slot) != gratis_.end(); }

void MarcasExtras::ativaFilar() {
    if (!btns.empty()) btns.front()->interactable = true;
}

void MarcasExtras::SetButtons(bool on) {
    for (Button* button : btns) button->interactable = on;
}

}  // namespace vorandel
