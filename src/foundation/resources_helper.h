// Loads the template of a manager or a screen, at once or in the background. It never makes a copy.
#pragma once

#include "foundation/singleton.h"

namespace vorandel {

class ResourcesHelper final : public SingletonPersistanceAuto<ResourcesHelper> {
public:
    static constexpr const char* Tag = "ResourcesHelper";

    template <class T>
    static const Builder* LoadManager() {
        return LoadManagerTemplate(SimpleTypeName(typeid(T)));
    }

    // Returns at once. `onLoaded` runs a step later, also when there is no such template.
    template <class T>
    static void LoadManagerAsync(Action onLoaded = {}) {
        instance().StartRoutine(LoadingManagerAsync<T>(std::move(onLoaded)));
    }

    // The same, for a routine to wait on.
    template <class T>
    static Routine LoadingManagerAsync(Action onLoaded = {}) {
        return Loading(SimpleTypeName(typeid(T)), std::move(onLoaded));
    }

    // By the name of its class.
    static Routine Loading(std::string className, Action onLoaded);
};

}  // namespace vorandel
