// What code without a scene needs around it in a test: a store in memory, a simulated device and a captured log.
#pragma once

#include <string>
#include <vector>

#include "engine/core/debug_log.h"
#include "engine/core/services.h"
#include "platform/preference_store.h"
#include "platform/simulated_device.h"

namespace vorandel {

struct BareServices {
    BareServices() {
        AppState<DebugLog>().onLine.Connect([this](std::string_view line) { log.emplace_back(line); });
    }

    std::vector<std::string> log;
    Services services;
    PreferenceStore& store = services.Emplace<PreferenceStore>();
    SimulatedDevice& device = services.Emplace<Device, SimulatedDevice>();
};

}  // namespace vorandel
