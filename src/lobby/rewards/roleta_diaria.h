// The lobby's way to the daily wheel ("roleta"): a countdown, and once it has run out, a button that opens the wheel.
#pragma once

#include <vector>

#include "engine/draw/text.h"
#include "engine/ui/button.h"
#include "foundation/singleton.h"

namespace vorandel {

class RoletaDiaria final : public Singleton<RoletaDiaria> {
public:
    Text* timeText = nullptr;
    Button* collect = nullptr;
    Node* timer = nullptr;

    static int GetMinutesToWait();
    // In the order of the wheel's segments.
    static const std::vector<int>& RoletaPrizes();

    void StartRoletaUpdate();

private:
    void OnStart() override;
    Routine Updating();
    void ShowTimeLeft();
    void SetSpinVisible(bool visible);
    void SetLastTime();
    void OnClickCollect();
};

void BuildRoletaDiaria(Node& root);

}  // namespace vorandel
