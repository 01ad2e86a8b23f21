/*
 * Checks that downloaded bytes become a picture only when they are a complete PNG or JPEG within
 * the size limits, first on the decoder alone and then over real HTTP. The second test runs a
 * local server on its own thread, while a fresh downloader for each request is polled on the
 * test's thread until its callback answers.
 */
#include "platform/downloads/web_downloads.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <thread>

#include "engine/core/assets.h"

namespace vorandel {
namespace {

using namespace std::chrono_literals;

std::string GreyJpeg(int width, int height) { return Bitmap(width, height, 0xff808080).EncodeJpeg(); }

TEST(UntrustedPicture, RefusesWhatIsNotASmallPngOrJpeg) {
    const std::string png = Assets().ReadText("art/kit/coin.png").value();
    ASSERT_TRUE(DecodeUntrustedPicture(png));
    ASSERT_TRUE(DecodeUntrustedPicture(GreyJpeg(kMaxPictureSide, 1)));

    // The pictures over the limit exceed it by one pixel on one side only, so each side has to be
    // checked. Half a PNG still has a valid signature, so a look at the first bytes would not be
    // enough to refuse it.
    const std::string refused[] = {
        "",
        "<svg xmlns='http://www.w3.org/2000/svg' width='9' height='9'/>",
        png.substr(0, png.size() / 2),
        GreyJpeg(8, 8).substr(0, 30),
        GreyJpeg(kMaxPictureSide + 1, 1),
        GreyJpeg(1, kMaxPictureSide + 1),
    };
    for (const std::string& bytes : refused) EXPECT_FALSE(DecodeUntrustedPicture(bytes)) << &bytes - refused;
}

TEST(WebDownloads, DeliversAPictureAndFailsEverythingElse) {
    const std::string picture = GreyJpeg(6, 4);
    std::promise<void> testOver;
    httplib::Server server;
    const auto serve = [&](const char* path, std::string body, int status = 200) {
        server.Get(path, [=](const auto&, httplib::Response& response) {
            response.status = status;
            response.set_content(body, "image/jpeg");
        });
    };
    const auto redirect = [&](const char* path, std::string target) {
        server.Get(path, [=](const auto&, httplib::Response& response) { response.set_redirect(target); });
    };
    const std::string localFile = "file://" + Assets().PathOf("art/kit/coin.png");
    serve("/picture", picture);
    serve("/missing", picture, 404);
    serve("/page", "<html>");
    // Starts with a picture that decodes and exceeds the limit by that picture's length, so it is
    // the size that gets it refused.
    serve("/huge", picture + std::string(WebDownloads::kMaxBytes, '\0'));
    redirect("/moved", "/picture");
    redirect("/to-file", localFile);
    // A promise gives out its future only once, so this path can be requested a single time.
    server.Get("/stalls", [&](const auto&, auto&) { testOver.get_future().wait(); });
    const std::string site = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
    const std::jthread serving([&] { server.listen_after_bind(); });

    const auto widthOf = [](const std::string& url, std::chrono::milliseconds timeout = WebDownloads::kTimeout) {
        WebDownloads downloads(timeout);
        std::optional<int> width;
        // Zero means failure, which leaves the empty optional to mean that no answer has come yet.
        downloads.Fetch(url, [&](const auto& result) { width = result ? result->bitmap.width : 0; });
        for (; !width; std::this_thread::sleep_for(1ms)) downloads.Poll();
        return *width;
    };
    for (const char* path : {"/picture", "/moved"}) EXPECT_EQ(widthOf(site + path), 6) << path;
    for (const char* path : {"/missing", "/page", "/huge", "/to-file"}) EXPECT_EQ(widthOf(site + path), 0) << path;
    EXPECT_EQ(widthOf(localFile), 0);
    EXPECT_EQ(widthOf(site + "/stalls", 100ms), 0);

    // Lets the stalled handler return. Until it does, the server cannot wind up its workers, and
    // the join in the destructor of `serving` would never end.
    testOver.set_value();
    server.stop();
}

}  // namespace
}  // namespace vorandel
