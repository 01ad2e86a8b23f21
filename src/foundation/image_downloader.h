// Pictures by address (avatars, promotions), kept in the preference store for a day. An address may come from another
// player, so only two kinds are loaded: http(s), and "builtin:" + the name of one of the game's own pictures.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/signal.h"
#include "engine/draw/sprite.h"

namespace vorandel {

class ImageDownloader : public Object {
public:
    static constexpr std::string_view kBuiltInScheme = "builtin:";

    // A download answers in a later step, so wrap the actions in their owner's `Guard`; anything else is answered
    // before this returns. Either action may be empty.
    static void GetPic(const std::string& url, std::function<void(Sprite)> onsucceed = {}, Action onfail = {});

    // A built-in picture always counts as cached.
    static bool IsCached(const std::string& url);
    // None unless cached.
    static Sprite GetCachedPic(const std::string& url);

    // The cache's form, a JPEG in base64. A text that isn't one gives none.
    static Sprite StringToPic(std::string_view text);
    static std::string PicToString(const Bitmap& picture);
};

}  // namespace vorandel
