// Changes a balance on the backend. The game goes through `Coins`, which changes the stored balance with it.
#pragma once

#include <optional>
#include <string>

#include "online/services/actions.h"

namespace vorandel {

struct BackendError;

class PlayFabCurrency {
public:
    // The success action receives the backend's new balance. Coins are written into the batch until the backend has
    // confirmed them, so neither a failure nor the lack of a session loses them.
    static void AddCurrency(int amount, const std::string& currency, IntAction onsucceed = {},
                            TextAction onfailed = {});
    static void SubtractCurrency(int amount, const std::string& currency, IntAction onsucceed = {},
                                 TextAction onfailed = {});

    // The bare request, for the batch: adds a positive change, subtracts a negative one, and remembers nothing. A
    // backend that remembers changes applies one identifier once; the live service takes none, so it is left out empty.
    static void Request(int change, const std::string& currency, const std::string& changeId,
                        std::function<void(std::optional<int>)> onBalance,
                        std::function<void(const BackendError&)> onerror);
};

}  // namespace vorandel
