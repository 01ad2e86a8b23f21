#include <gtest/gtest.h>

#include "engine/scene/catalog.h"
#include "engine/scene/world.h"
#include "lab/driver.h"

namespace vorandel {
namespace {

// A builder names its pictures and clips, and throws for one that isn't baked.
TEST(Catalog, EverySceneAndTemplateCanBeBuilt) {
    lab::Driver driver;
    Node& shelf = World::Current().ActiveScene().AddChild("shelf");
    shelf.SetActive(false);
    const Catalog& catalog = AppState<Catalog>();
    for (const auto& [path, builder] : catalog.templates()) EXPECT_NO_THROW(shelf.Instantiate(path, builder)) << path;
    for (const auto& [name, builder] : catalog.scenes()) EXPECT_NO_THROW(shelf.Instantiate(name, builder)) << name;
    EXPECT_NO_THROW(driver.CheckTexts());
}

}  // namespace
}  // namespace vorandel
