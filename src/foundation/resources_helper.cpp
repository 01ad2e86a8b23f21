#include "foundation/resources_helper.h"

#include <fmt/core.h>

#include "foundation/logg.h"

namespace vorandel {
namespace {

void LogTimeTaken(std::string_view operation, double start, const std::string& className) {
    Logg::LogVerbose(ResourcesHelper::Tag,
                     fmt::format("{} time={:.3f} {}", operation, Time::RealNow() - start, className));
}

}  // namespace

const Builder* LoadManagerTemplate(const std::string& className) {
    const double start = Time::RealNow();
    const Builder* builder = AppState<Catalog>().FindTemplate("Managers/" + className);
    LogTimeTaken("LoadManager", start, className);
    return builder;
}

// Templates are compiled in, so there is nothing to read: a background load just takes its one step.
Routine ResourcesHelper::Loading(std::string className, Action onLoaded) {
    const double start = Time::RealNow();
    co_await NextFrame();
    LogTimeTaken("LoadingManagerAsync", start, className);
    if (onLoaded) onLoaded();
}

}  // namespace vorandel
