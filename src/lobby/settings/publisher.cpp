/*
 * Reads the publisher's details from JSON, with the Fields methods tying each key to its member.
 */
#include "lobby/settings/publisher.h"

#include "engine/core/assets.h"
#include "engine/core/services.h"
#include "foundation/json_fields.h"

namespace vorandel {

void GameLink::Fields(JsonFields& json) {
    json("title", title);
    json("sprite", sprite);
    json("link", link);
}

void Publisher::Fields(JsonFields& json) {
    json("productName", productName);
    json("supportEmail", supportEmail);
    json("games", games);
    json("storePage", storePage);
    json("applicationId", applicationId);
    json("interstitialId", interstitialId);
    json("videoAdId", videoAdId);
    json("deviceIds", deviceIds);
}

Publisher Publisher::Load() {
    // A missing file, or one that does not parse, gives a default Publisher, so callers meet empty
    // fields and not an error.
    return FromJson<Publisher>(AppState<Assets>().ReadText("config/Publisher.json").value_or("")).value_or(Publisher{});
}

}  // namespace vorandel
