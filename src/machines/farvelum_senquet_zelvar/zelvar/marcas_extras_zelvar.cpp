#include "machines/farvelum_senquet_zelvar/zelvar/marcas_extras_zelvar.h"

#include "engine/scene/node.h"

namespace vorandel {

void MarcasExtrasZelvar::OnShow() { circulo->SetActive(false); }

void MarcasExtrasZelvar::OnFreeShown() {
    if (gratis().empty()) return;
    circulo->position = gatinhos[static_cast<std::size_t>(gratis().front())]->position + circleLift;
    circulo->SetActive(true);
}

void MarcasExtrasZelvar::showCirculo() {
    circulo->SetActive(true);
    for (Node* icon : gatinhos) icon->SetActive(false);
}

}  // namespace vorandel
