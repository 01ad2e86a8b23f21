// Pieces of requests that several calls share.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/backend/protocol.h"

namespace vorandel {

// The service wants every switch of these two named; the given ones are on.
Json ProfileConstraints(std::initializer_list<std::string_view> shown);
Json CombinedInfoRequest(std::initializer_list<std::string_view> wanted);

// Adds to the statistic's current version.
Json StatisticRequest(const std::string& name, int value);

}  // namespace vorandel
