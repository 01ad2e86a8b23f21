#include "app/catalog.h"

#include "foundation/singleton.h"

// Foundation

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
