#include "app/catalog.h"

#include "foundation/singleton.h"

// Foundation
#include "foundation/popups/game_popup.h"
#include "foundation/popups/message_manager.h"
#include "foundation/popups/yes_no_menu.h"

// Lobby

// Daily rewards

// Login and profile

// Shop

// Bingo

// Lampora's celebrations

// LamporaMobile

// Slot

// Slot bonus games

namespace vorandel {
namespace {

template <class T>
void AddManager(Catalog& catalog, Builder builder) {
    catalog.AddTemplate(TemplatePath<T>(), std::move(builder));
}

}  // namespace

void FillCatalog(Catalog& catalog) {
    // The first scene is the one that the game starts in.
    catalog.AddScene("Menu", [](Node&) {});

    // Foundation
    AddManager<GamePopup>(catalog, BuildGamePopup);
    AddManager<MessageManager>(catalog, BuildMessageManager);
    AddManager<YesNoMenu>(catalog, BuildYesNoMenu);

    // Lobby

    // Daily rewards

    // Login and profile

    // Shop

    // Bingo

    // Lampora's celebrations

    // LamporaMobile

    // Slot

    // Slot bonus games
}

}  // namespace vorandel
