/*
 * Builds two made-up promotions, whose links, pictures and names all come from one word each, and
 * logs them as JSON.
 */
#include "online/shop/legacy/promo_info_test.h"

#include "engine/core/debug_log.h"
#include "online/shop/promo_config.h"

namespace vorandel {

void PromoInfoTest() {
    PromoConfig sample;
    for (const std::string name : {"first", "second"}) {
        const std::string link = "https://vorandel.example/" + name;
        sample.promos.push_back({.link = link, .image = link + ".png", .name = name});
    }
    DebugPrint("promoInfo=" + ToJson(sample));
}

}  // namespace vorandel
