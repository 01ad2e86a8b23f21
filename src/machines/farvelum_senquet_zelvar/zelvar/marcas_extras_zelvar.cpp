#include "machines/farvelum_senquet_zelvar/zelvar/marcas_extras_zelvar.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/ui/button.h"

namespace vorandel {

void MarcasExtrasZelvar::Show(const std::vector<bool>& superBalls) {
    node().SetActive(true);
    StopAllRoutines();
    circulo->SetActive(false);
    SetButtons(false);
    SuperB.clear();
    for (std::size_t slot = 0; slot < marcas.size(); ++slot) {
        marcas[slot]->SetActive(false);
        SuperBall[slot]->position = marcas[slot]->position;
        SuperBall[slot]->SetActive(false);
        if (slot < superBalls.size() && superBalls[slot]) SuperB.push_back(static_cast<int>(slot));
    }
    shown_ = 0;
    StartRoutine(mostraMarcas());
}

Routine MarcasExtrasZelvar::mostraMarcas() {
    for (Node* mark : marcas) {
        mark->SetActive(true);
        ++shown_;
        co_await Seconds(kMarkInterval);
    }
    SetButtons(true);
    sorteaSuperB();
}

void MarcasExtrasZelvar::sorteaSuperB() {
    for (const int slot : SuperB) {
        marcas[static_cast<std::size_t>(slot)]->SetActive(false);
        SuperBall[static_cast<std::size_t>(slot)]->SetActive(true);
    }
    const int first = SuperB.empty() ? 0 : *std::ranges::min_element(SuperB);
    circulo->position = SuperBall[static_cast<std::size_t>(first)]->position + circleLift;
    circulo->SetActive(!SuperB.empty());
}

bool MarcasExtrasZelvar::isSuperBall(int slot) const { return std::ranges::find(SuperB, slot) != SuperB.end(); }

void MarcasExtrasZelvar::showCirculo() {
    circulo->SetActive(true);
    for (Node* icon : SuperBall) icon->SetActive(false);
}

void MarcasExtrasZelvar::ativaFilar() {
    if (!btns.empty()) btns.front()->interactable = true;
}

void MarcasExtrasZelvar::desativaBotoesExtras() { SetButtons(false); }
void MarcasExtrasZelvar::ativaBotoesExtras() { SetButtons(true); }

void MarcasExtrasZelvar::SetButtons(bool on) {
    for (Button* button : btns) button->interactable = on;
}

}  // namespace vorandel
