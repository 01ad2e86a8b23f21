// The button bar along the bottom of every machine. It passes each press to the bingo machine of its scene; the slot
// connects handlers of its own instead.
#pragma once

#include "bingo/shell/botoes_extras.h"
#include "bingo/shell/painel_auto.h"
#include "engine/ui/button.h"
#include "foundation/singleton.h"

namespace vorandel {

class MachineControls;

class ButtonHUD final : public Singleton<ButtonHUD> {
public:
    Button* btJoga = nullptr;
    Text* txtJoga = nullptr;
    Button* btApostaMinus = nullptr;
    Button* btApostaPlus = nullptr;
    Button* btApostaMax = nullptr;
    Text* txtAposta = nullptr;  // the stake of a game
    Button* btAuto = nullptr;
    Node* autoOutline = nullptr;
    // These two share a place: a bingo machine shows the first, the slot the second.
    Button* btNumera = nullptr;
    Button* btLines = nullptr;
    Text* textLines = nullptr;

    BotoesExtras* botoesExtras = nullptr;
    PainelAuto* painelAuto = nullptr;
    Button* btCancelaAuto = nullptr;

    static void SetTextLines(int lineBet);
    static void SetAutoGraphics(bool on);

private:
    void OnCreate() override;
    void Bind(Button& button, std::function<void(MachineControls&)> action);
    void ClickNumera(MachineControls& machine);
    void ClickFechaCompra(MachineControls& machine);
};

enum class ButtonBar { Bingo, Slot };

// `parent` is at the picture's centre. Add the bar after whatever it should cover.
ButtonHUD& BuildButtonHUD(Node& parent, ButtonBar kind = ButtonBar::Bingo);

}  // namespace vorandel
