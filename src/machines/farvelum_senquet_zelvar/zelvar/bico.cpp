#include "machines/farvelum_senquet_zelvar/zelvar/bico.h"

#include "engine/scene/node.h"
#include "machines/common/slide.h"

namespace vorandel {

void Bico::Expele(float speed) {
    if (animando_ || !IsActiveAndEnabled()) return;
    animando_ = true;
    StartRoutine(Launch(speed), "Expele");
}

Routine Bico::Launch(float speed) {
    co_await SlideTo(node(), ExpelirPos, speed);
    labareda->SetActive(true);
    co_await SlideTo(node(), NormalPos, speed);
    Rest();
}

void Bico::OnEnable() { Rest(); }

// The routine ends with the node's activity; what it would have put back is put back here, so that the next launch
// isn't taken for one still under way.
void Bico::OnDisable() {
    StopRoutine("Expele");
    Rest();
}

void Bico::Rest() {
    animando_ = false;
    labareda->SetActive(false);
    node().position = NormalPos;
}

}  // namespace vorandel
