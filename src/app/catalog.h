// Every scene and template of the game, by name.
#pragma once

namespace vorandel {

class Catalog;

void FillCatalog(Catalog& catalog);

}  // namespace vorandel
