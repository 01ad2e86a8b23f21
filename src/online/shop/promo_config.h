// The promotions that are offered after a login, in the order of their carousel.
#pragma once

#include <string>
#include <vector>

#include "foundation/config_data.h"

namespace vorandel {

struct PromoData {
    std::string link;   // opened only if it is https
    std::string image;  // an address that ImageDownloader accepts
    std::string name;   // each name is offered once on a device

    void Fields(JsonFields& json) {
        json("link", link);
        json("image", image);
        json("name", name);
    }
};

struct PromoConfig : ConfigData<PromoConfig> {
    static constexpr std::string_view kName = "PromoConfig";

    std::vector<PromoData> promos;

    void Fields(JsonFields& json) { json("promos", promos); }
};

}  // namespace vorandel
