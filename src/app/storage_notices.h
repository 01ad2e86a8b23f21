// Tells the player when the saved game was found damaged or can't be written. A notice waits for any other message to
// close, and comes back if another takes its place before the player has answered it.
#pragma once

#include <set>
#include <string_view>

#include "foundation/singleton.h"

namespace vorandel {

class PreferenceStore;

class StorageNotices final : public SingletonPersistanceAuto<StorageNotices> {
public:
    void Watch(PreferenceStore& store);

private:
    void OnUpdate() override;

    std::set<std::string_view> unanswered_;
};

}  // namespace vorandel
