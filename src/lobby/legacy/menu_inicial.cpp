/*
 * Logs the credits on start, and turns a menu index into a scene name that is loaded only when the
 * index is in range and the catalog has the scene.
 */
#include "lobby/legacy/menu_inicial.h"

#include "engine/core/debug_log.h"
#include "engine/scene/catalog.h"
#include "engine/scene/world.h"

namespace vorandel {

void MenuInicial::OnStart() { DebugPrint("Creditos: " + std::to_string(Creditos)); }

void MenuInicial::loadGame(int gameId) {
    constexpr std::string_view kScenes[] = {"lampora", "Corimba", "Tessaron", "Quorra"};
    if (gameId < 0 || gameId >= std::ssize(kScenes)) return;
    if (AppState<Catalog>().HasScene(kScenes[gameId])) World::Current().LoadSceneAsync(kScenes[gameId]);
}

}  // namespace vorandel
