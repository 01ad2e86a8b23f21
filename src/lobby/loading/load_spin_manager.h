// The busy spinner, shown around waits. Nothing beneath it can be pressed.
#pragma once

#include "foundation/resources_helper.h"
#include "foundation/screens/game_screen.h"

namespace vorandel {

class LoadSpinManager final : public GameScreen<LoadSpinManager> {
public:
    bool IsPersistent() const override { return true; }

    // Spins while the template of that screen loads in the background.
    template <class T>
    static void ShowWhileLoading(Action onLoaded) {
        instance().Show();
        ResourcesHelper::LoadManagerAsync<T>([onLoaded = std::move(onLoaded)] {
            onLoaded();
            instance().Hide();
        });
    }
};

// Shows the spinner, and leaves it up long enough not to flicker.
Routine ShowingSpinner();

void BuildLoadSpinManager(Node& root);

}  // namespace vorandel
