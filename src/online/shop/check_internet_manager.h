// Watches the network from the first login on. When it is lost a message says so, and closing that reloads the lobby.
#pragma once

#include <string>

#include "foundation/singleton.h"

namespace vorandel {

class CheckInternetManager final : public SingletonPersistanceAuto<CheckInternetManager> {
public:
    static bool HasInternet();

    // There is one watch, however often it is started.
    void StartInternetCheck();

private:
    Routine CheckingInternet();
    // Returns the text that it shows.
    std::string ShowNoInternetMessage();

    RoutineHandle watch_;
};

}  // namespace vorandel
