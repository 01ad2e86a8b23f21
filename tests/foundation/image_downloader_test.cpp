/*
 * Checks which picture addresses are served, from where, and for how long a download is kept. A
 * simulated web answers from its files map and records what was requested, while the test moves
 * the device clock by hand. Comparing the requests and the stored keys shows whether a picture
 * came from the store or was fetched again.
 */
#include "foundation/image_downloader.h"

#include <gmock/gmock.h>

#include "foundation/prefs_cache.h"
#include "foundation/time_manager.h"
#include "platform/downloads/simulated_downloads.h"
#include "support/bare_services.h"

namespace vorandel {
namespace {

using namespace std::chrono_literals;
using testing::IsEmpty;
using testing::SizeIs;

class ImageDownloaderTest : public testing::Test, protected BareServices {
protected:
    ImageDownloaderTest() {
        TimeManager::OnLoggedIn([](auto) {});
        web.files[url] = Bitmap(6, 4, 0xff3366cc).EncodeJpeg();
    }

    // None when it failed.
    Sprite Get(const std::string& address) {
        // Both callbacks add to the same list, a failure as an empty sprite, so a size of 1 proves
        // that exactly one of them was called, and once.
        std::vector<Sprite> answers;
        ImageDownloader::GetPic(
            address, [&](Sprite sprite) { answers.push_back(sprite); }, [&] { answers.emplace_back(); });
        web.Poll();
        EXPECT_THAT(answers, SizeIs(1));
        return answers.at(0);
    }

    const std::string url = "https://example.org/ana.jpg";
    // Built before the constructor's body runs, which already fills its files.
    SimulatedDownloads& web = services.Emplace<PictureDownloads, SimulatedDownloads>();
};

TEST_F(ImageDownloaderTest, APictureIsServedFromTheStoreForADayAndThenDropped) {
    EXPECT_EQ(Get(url).size(), (Vec2{6, 4}));
    // Exactly 24 hours is still within the limit; one second more is not.
    device.Advance(24h);
    EXPECT_TRUE(ImageDownloader::IsCached(url));
    EXPECT_EQ(Get(url).size(), (Vec2{6, 4}));
    EXPECT_THAT(web.requested, SizeIs(1));

    device.Advance(1s);
    // The request for another address fails, yet it also clears the expired picture, so the store
    // ends up empty.
    EXPECT_FALSE(Get("https://example.org/another.jpg"));
    EXPECT_THAT(store.KeysStartingWith(""), IsEmpty());
}

TEST_F(ImageDownloaderTest, BytesThatDoNotDecodeAreNeitherCachedNorServed) {
    web.files["http://example.org/page"] = "<html>";
    EXPECT_FALSE(Get("http://example.org/page"));
    EXPECT_THAT(store.KeysStartingWith(""), IsEmpty());

    // Plants unreadable data under the key of the stored picture: Get must fetch it again and
    // leave a usable copy behind.
    PrefsCache::DoSetString("RemotePic" + url, "damaged!");
    EXPECT_TRUE(Get(url));
    EXPECT_TRUE(ImageDownloader::GetCachedPic(url));
}

TEST_F(ImageDownloaderTest, OnlyWebAddressesAndOurOwnPicturesAreLoaded) {
    EXPECT_EQ(Get("builtin:kit/coin"), Sprite("kit/coin"));
    EXPECT_TRUE(ImageDownloader::IsCached("builtin:kit/coin"));

    const std::string file = AppState<Assets>().PathOf("art/kit/coin.png");
    // Local paths, other schemes, a built-in name that climbs out with "..", and a name without
    // its prefix all fail, and none of them causes a request.
    for (const std::string& address : std::vector<std::string>{"", file, "file://" + file, "ftp://example.org/a.png",
                                                               "builtin:../art/kit/coin", "kit/coin"}) {
        EXPECT_FALSE(Get(address)) << address;
    }
    EXPECT_THAT(web.requested, IsEmpty());
}

}  // namespace
}  // namespace vorandel
