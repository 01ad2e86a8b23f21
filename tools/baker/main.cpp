// vorandel-baker SOURCES OUTPUT: bakes the game's assets (see docs/assets.md).
#include <fmt/core.h>

#include <cstdlib>

#include "baker/baker.h"

namespace {

namespace baker = vorandel::baker;

// An empty variable counts as unset. With neither of the two set, the result is an empty path, not
// an error.
baker::fs::path CacheFolder() {
    if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && *cache) {
        return baker::fs::path(cache) / "vorandel/baker";
    }
    const char* home = std::getenv("HOME");
    return home && *home ? baker::fs::path(home) / ".cache/vorandel/baker" : baker::fs::path();
}

}  // namespace

// The function try block turns an exception that escapes the bake into one line on stderr and a
// failing exit code.
int main(int argc, char** argv) try {
    if (argc != 3) {
        fmt::print(stderr, "usage: vorandel-baker SOURCES OUTPUT\n");
        return 2;
    }
    const baker::Report report =
        baker::Bake({baker::fs::absolute(argv[1]), baker::fs::absolute(argv[2]), CacheFolder()});
    for (const std::string& error : report.errors) fmt::print(stderr, "{}\n", error);
    // A run that baked, fetched and removed nothing prints no summary.
    if (report.baked + report.fromCache + report.removed > 0) {
        fmt::print("assets: {} baked, {} from the cache, {} removed\n", report.baked, report.fromCache, report.removed);
    }
    // Errors collected in the report fail the run even if other assets were baked.
    return report.errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    fmt::print(stderr, "vorandel-baker: {}\n", error.what());
    return EXIT_FAILURE;
}
