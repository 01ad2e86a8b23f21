// An older statistics text: the share of all stakes that came back as wins. Nothing stores those totals any more, so it
// shows their defaults unless an earlier version left its own.
#pragma once

#include "engine/scene/component.h"

namespace vorandel {

class Text;

class Estatisticas final : public Component {
public:
    Text* txtganho = nullptr;
    Text* txtaposta = nullptr;
    Text* txtpercentual = nullptr;

private:
    void OnUpdate() override;
};

}  // namespace vorandel
