// Sets the advert service up, once. The lobby's scene carries it.
#pragma once

#include "foundation/singleton.h"

namespace vorandel {

class AdsManager final : public SingletonPersistanceAuto<AdsManager> {
    void OnStart() override;
};

}  // namespace vorandel
