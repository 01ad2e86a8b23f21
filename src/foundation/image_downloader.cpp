/*
 * GetPic answers from the game's own pictures or the preference cache, and otherwise downloads,
 * stores and then answers. The cache holds base64 text under a prefixed address, so ToBase64 and
 * FromBase64 must use the same variant. An empty Sprite stands for failure throughout.
 */
#include "foundation/image_downloader.h"

#include <sodium.h>

#include "engine/core/services.h"
#include "foundation/prefs_cache.h"
#include "platform/downloads/picture_downloads.h"
#include "platform/links.h"
#include "platform/preference_store.h"

namespace vorandel {
namespace {

constexpr std::string_view kCachePrefix = "RemotePic";
constexpr int kBase64 = sodium_base64_VARIANT_ORIGINAL;

// The shared prefix is what lets DropExpiredPictures find these entries among the other
// preferences.
std::string CacheKey(const std::string& url) { return std::string(kCachePrefix) + url; }

Sprite ToSprite(Bitmap bitmap) { return Sprite(std::make_shared<const Bitmap>(std::move(bitmap))); }

std::string ToBase64(std::string_view bytes) {
    // The length includes a terminating zero: 4 bytes need 8 characters and 1 more.
    std::string text(sodium_base64_encoded_len(bytes.size(), kBase64), '\0');
    sodium_bin2base64(text.data(), text.size(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                      kBase64);
    text.pop_back();  // the terminator
    return text;
}

// Empty unless the text is base64.
std::string FromBase64(std::string_view text) {
    // Decoded bytes are fewer than the characters, so the text's length is room enough.
    std::string bytes(text.size(), '\0');
    std::size_t size = 0;
    const int result = sodium_base642bin(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size(), text.data(),
                                         text.size(), nullptr, &size, nullptr, kBase64);
    bytes.resize(result == 0 ? size : 0);
    return bytes;
}

// Checks that the picture exists, because the name may come from outside the game.
Sprite BuiltInPicture(std::string_view url) {
    if (!url.starts_with(ImageDownloader::kBuiltInScheme)) return {};
    url.remove_prefix(ImageDownloader::kBuiltInScheme.size());
    return Sprite::Exists(url) ? Sprite(url) : Sprite();
}

// Sweeps all the cached pictures, so those whose address is never asked for again go too.
void DropExpiredPictures() {
    for (const std::string& key : Service<PreferenceStore>().KeysStartingWith(kCachePrefix)) {
        if (!PrefsCache::CanRetrieve(key)) PrefsCache::Delete(key);
    }
}

}  // namespace

void ImageDownloader::GetPic(const std::string& url, std::function<void(Sprite)> onsucceed, Action onfail) {
    DropExpiredPictures();
    const auto answer = [onsucceed = std::move(onsucceed), onfail = std::move(onfail)](const Sprite& sprite) {
        if (sprite && onsucceed) onsucceed(sprite);
        if (!sprite && onfail) onfail();
    };
    // A cached text that doesn't decode counts as missing, so a web address is then fetched again
    // and its entry overwritten. An address of any other kind ends here, with `onfail` if it names
    // no built-in picture.
    if (const Sprite cached = GetCachedPic(url); cached || !IsWebAddress(url)) return answer(cached);

    const auto onEnd = [url, answer](std::optional<DownloadedPicture> picture) {
        if (!picture) return answer({});
        // The downloaded JPEG is stored as it came, without encoding the bitmap again.
        PrefsCache::DoSetString(CacheKey(url), ToBase64(picture->jpeg));
        answer(ToSprite(std::move(picture->bitmap)));
    };
    Service<PictureDownloads>().Fetch(url, AppState<ImageDownloader>().Guard(onEnd));
}

// Looks only for an entry and doesn't decode it.
bool ImageDownloader::IsCached(const std::string& url) {
    return BuiltInPicture(url) || PrefsCache::CanRetrieve(CacheKey(url));
}

Sprite ImageDownloader::GetCachedPic(const std::string& url) {
    return IsWebAddress(url) ? StringToPic(PrefsCache::RetrieveString(CacheKey(url))) : BuiltInPicture(url);
}

Sprite ImageDownloader::StringToPic(std::string_view text) {
    if (text.empty()) return {};
    // The text goes through the same guarded decoder whatever its source, and bad base64 reaches
    // it as no bytes.
    std::optional<Bitmap> bitmap = DecodeUntrustedPicture(FromBase64(text));
    return bitmap ? ToSprite(std::move(*bitmap)) : Sprite();
}

std::string ImageDownloader::PicToString(const Bitmap& picture) { return ToBase64(picture.EncodeJpeg()); }

}  // namespace vorandel
