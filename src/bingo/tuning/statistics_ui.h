// The overlay of development builds that shows the running outcome engine's books and luck mode. It is also the way
// into the tuning editor: by its button, or by a long press anywhere. In any other build it removes itself.
#pragma once

#include "foundation/singleton.h"

namespace vorandel {

class Button;
class Text;

class StatisticsUI final : public SingletonPersistance<StatisticsUI> {
public:
    static constexpr int testSeconds = 3;  // a longer press opens the editor

    Button* debugButton = nullptr;  // shows and hides the panel
    Node* statisticsUI = nullptr;   // the panel
    Text* gainText = nullptr;
    Text* spentText = nullptr;
    Text* rateText = nullptr;
    Text* luckModeText = nullptr;
    Button* raffleSettingsButton = nullptr;

    // Does nothing while the editor is open.
    void ShowRaffleSettings();
    void OnRaffleSettingsClosed();

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnClickDebug();
    void UpdateTexts();
    void CheckClickRaffleSettings();

    int pressedSteps_ = 0;
    bool showedRaffleSettings_ = false;
};

void BuildStatisticsUI(Node& root);

}  // namespace vorandel
