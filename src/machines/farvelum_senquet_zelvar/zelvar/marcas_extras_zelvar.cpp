#include "machines/farvelum_senquet_zelvar/zelvar/marcas_extras_zelvar.h"

#include "engine/scene/node.h"

namespace vorandel {

void MarcasExtrasZelvar::OnShow() { circulo->SetActive(false); }

// The circle waits, unseen, at the first super ball's slot, or at the first slot when there is none.
void MarcasExtrasZelvar::OnFreeShown() {
    const auto slot = static_cast<std::size_t>(gratis().empty() ? 0 : gratis().front());
    if (slot >= gatinhos.size()) return;
    circulo->position = gatinhos[slot]->position + circleLift;
}

void MarcasExtrasZelvar::showCirculo() {
    circulo->SetActive(true);
    for (Node* icon : gatinhos) icon->SetActive(false);
}

}  // namespace vorandel
