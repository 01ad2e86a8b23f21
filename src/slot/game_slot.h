// The base of a slot machine's controller, of which a scene has one at most.
#pragma once

#include "foundation/singleton.h"

namespace vorandel {

class GameSlot : public Singleton<GameSlot> {
public:
    virtual void OnClickMenu() {}
    virtual void OnClickBuy() {}
    virtual void OnClickSetting() {}
    // The top bar has finished counting a payment.
    virtual void OnFinishPaying(int /*amount*/) {}

protected:
    void OnCreate() override { Claim(); }
    void OnStart() override;
};

}  // namespace vorandel
