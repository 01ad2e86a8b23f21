#include <sched.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <thread>
#include <utility>

#include "engine/core/assets.h"
#include "engine/display/offscreen.h"
#include "engine/draw/bitmap.h"
#include "engine/draw/canvas.h"
#include "engine/draw/line.h"
#include "engine/draw/loader.h"
#include "engine/draw/renderer.h"
#include "engine/draw/texture_cache.h"
#include "engine/engine_test.h"
#include "engine/ui/layout.h"

namespace vorandel {
namespace {

constexpr std::uint32_t kNothing = 0x000000, kRed = 0xff0000, kFullWhite = 0xffffff;

class Drawing : public EngineTest {
protected:
    // The colour at a point of the last frame.
    std::uint32_t At(Vec2 point) const {
        return target.picture().At(static_cast<int>(point.x + 640), static_cast<int>(360 - point.y)) & 0xffffff;
    }

    Image& AddSquare(Node& parent, std::uint32_t color, Vec2 position = {}) {
        return AddImage(parent, Sprite::Solid(), position, {200, 200}, Rgb(color));
    }

    Offscreen target;
    Renderer renderer{world, target};
    Node& scene = AddNode();
};

TEST_F(Drawing, BlendsInOrderWithNoSeamAlongADiagonal) {
    AddSquare(scene, kRed);
    Image& veil = AddSquare(scene, 0x0000ff, {100, 100});
    veil.node().Add<CanvasGroup>().alpha = 0.5f;
    AddSquare(scene, 0x00ff00, {-100, -100}).additive = true;
    AddSquare(scene, kFullWhite).node().sortingOrder = -1;
    renderer.DrawFrame();
    for (float x = 1; x < 99; ++x) ASSERT_EQ(At({x + 100, 100 - x}), 0x000080u);
    EXPECT_EQ(At({50, 50}), 0x7f0080u);
    EXPECT_EQ(At({-50, -50}), 0xffff00u);
    EXPECT_EQ(At({-50, 50}), kRed);
    EXPECT_EQ(renderer.drawList().batches.size(), 1u);
}

// A picture too large to share a page has a texture of its own.
TEST_F(Drawing, AShapeJoinsAnEarlierBatchOfItsTextureOnlyWhenNothingBetweenOverlapsIt) {
    const Sprite large(std::make_shared<const Bitmap>(500, 500, 0xff0000ffu));
    AddSquare(scene, kRed, {-500, 0});
    AddImage(scene, large, {}, {450, 450});
    AddSquare(scene, kFullWhite, {500, 0});
    renderer.DrawFrame();
    EXPECT_EQ(renderer.drawList().batches.size(), 2u);
    EXPECT_EQ(At({500, 0}), kFullWhite);

    // A veil hides nothing, so it must come after the picture.
    AddSquare(scene, 0x00ff00, {100, 0}).node().Add<CanvasGroup>().alpha = 0.5f;
    renderer.DrawFrame();
    EXPECT_EQ(renderer.drawList().batches.size(), 3u);
    const std::uint32_t veiled = At({100, 0});
    EXPECT_TRUE((veiled & 0x00ff00) && (veiled & 0x0000ff)) << std::hex << veiled;
    EXPECT_EQ(At({-100, 0}), 0x0000ffu);
}

// Pixels of the target that the frame's triangles cover.
double FilledArea(const DrawList& list) {
    double area = 0;
    for (std::size_t i = 0; i + 2 < list.indices.size(); i += 3) {
        const Vec2 a = list.vertices[list.indices[i]].position, b = list.vertices[list.indices[i + 1]].position,
                   c = list.vertices[list.indices[i + 2]].position;
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    return area;
}

TEST_F(Drawing, AVeilDarkensWhatIsBehindItWithoutAPixelOfItsOwn) {
    AddSquare(scene, kFullWhite, {-300, 0});
    Node& veil = scene.AddChild("veil");
    Veil& shade = veil.Add<Veil>(Rgb(0x000000, 0.5f));
    AddSquare(scene, kRed, {300, 0});
    renderer.DrawFrame();
    EXPECT_EQ(At({-300, 0}), 0x808080u);
    EXPECT_EQ(At({300, 0}), kRed) << "in front of the veil";
    EXPECT_EQ(At({0, 0}), kNothing);
    EXPECT_EQ(FilledArea(renderer.drawList()), 2 * 200 * 200);

    veil.Add<CanvasGroup>().alpha = 0.5f;
    renderer.DrawFrame();
    EXPECT_EQ(At({-300, 0}), 0xbfbfbfu) << "it fades with its node";

    veil.Get<CanvasGroup>()->alpha = 1;
    shade.color = Rgb(0x0000ff);
    renderer.DrawFrame();
    EXPECT_EQ(At({-300, 0}), 0x0000ffu) << "its colour's hue";
    shade.SetEnabled(false);
    renderer.DrawFrame();
    EXPECT_EQ(At({-300, 0}), kFullWhite);
}

// A round picture's clear corners, and whatever lies outside the picture, aren't filled.
TEST_F(Drawing, OnlyWhatCanBeSeenIsFilled) {
    constexpr int kSide = 256;
    auto disc = std::make_shared<Bitmap>(kSide, kSide);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const float dx = x + 0.5f - kSide / 2.0f, dy = y + 0.5f - kSide / 2.0f;
            if (dx * dx + dy * dy < kSide * kSide / 4.0f) disc->At(x, y) = 0xffffffffu;
        }
    }
    Node& round = AddImage(scene, Sprite(std::move(disc)), {}, {600, 600}).node();
    round.rotation = 30;
    renderer.DrawFrame();
    const double filled = FilledArea(renderer.drawList());
    EXPECT_LT(filled, 0.86 * 600 * 600);
    EXPECT_GT(filled, 3.14 * 300 * 300);
    for (const float degrees : {0.0f, 45.0f, 100.0f, 225.0f}) EXPECT_EQ(At(Direction(degrees) * 295), kFullWhite);
    EXPECT_EQ(At({-295, 295}), kNothing);

    round.SetActive(false);
    AddImage(scene, Sprite::Solid(), {}, {3000, 3000}, Rgb(kRed)).node().rotation = 10;
    renderer.DrawFrame();
    EXPECT_NEAR(FilledArea(renderer.drawList()), kPictureSize.x * kPictureSize.y, 1);
}

// Over its budget, the cache lets go of the large pictures that haven't been drawn for a while, and of nothing else.
TEST_F(Drawing, TheLargePicturesLeastRecentlyDrawnAreLetGoOverTheBudget) {
    TextureCache cache(target);
    const auto large = [](std::uint32_t color) { return Sprite(std::make_shared<const Bitmap>(600, 600, color)); };
    const Sprite old = large(0xff0000ffu), recent = large(0xff00ff00u), small(std::make_shared<const Bitmap>(8, 8));
    constexpr std::size_t kOneLarge = 600 * 600 * 4;
    const auto frame = [&](std::size_t budget, std::vector<const Sprite*> drawn) {
        cache.BeginFrame(std::nullopt, budget);
        for (const Sprite* sprite : drawn) EXPECT_GE(cache.Picture(*sprite, 1).texture, 0);
    };
    frame(SIZE_MAX, {&old, &recent, &small});
    const std::size_t all = cache.bytes();
    for (int i = 0; i < 100; ++i) frame(SIZE_MAX, {&recent});
    EXPECT_EQ(cache.bytes(), all) << "within the budget";
    frame(all - 1, {&recent});
    EXPECT_EQ(cache.bytes(), all - kOneLarge);
    frame(0, {&recent});
    EXPECT_EQ(cache.bytes(), all - kOneLarge) << "what was just drawn stays, and so do pages";
    frame(0, {&old});
    EXPECT_EQ(cache.bytes(), all) << "drawn again, it comes back";
}

// With little loading time a frame, a large picture goes up in bands over several frames, and shows only once whole.
TEST_F(Drawing, ALargePictureArrivesWholeOverSeveralFrames) {
    TextureCache cache(target);
    auto striped = std::make_shared<Bitmap>(640, 360);
    for (int y = 0; y < striped->height; ++y) {
        for (int x = 0; x < striped->width; ++x) striped->At(x, y) = 0xff000000u | y << 8 | x / 4;
    }
    const Sprite picture(std::move(striped));
    int frames = 0;
    TextureRegion region;
    for (; region.texture < 0 && frames < 1000; ++frames) {
        cache.BeginFrame(std::chrono::microseconds(1));
        region = cache.Picture(picture, 1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));  // while it is decoded on another thread
    }
    EXPECT_GT(frames, 3);
    ASSERT_GE(region.texture, 0);

    DrawList list;
    const auto corner = [](float x, float y) { return Vertex{{x * 640, y * 360}, {x, y}, 255, 255, 255, 255}; };
    list.vertices = {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)};
    list.indices = {0, 1, 2, 0, 2, 3};
    list.batches = {{region.texture, true, 0, 6}};
    target.Draw(list);
    for (const int y : {0, 31, 32, 200, 359}) {
        for (const int x : {0, 300, 639})
            ASSERT_EQ(target.picture().At(x, y) & 0xffffff, std::uint32_t(y << 8 | x / 4));
    }
}

// Notes what the cache does to the target, "T" for a texture made and "w" for pixels written, a frame to each word.
class NotingTarget final : public RenderTarget {
public:
    float Scale() const override { return inner.Scale(); }
    int AddTexture(int width, int height) override {
        calls += 'T';
        return inner.AddTexture(width, height);
    }
    void WriteTexture(int texture, int x, int y, const Bitmap& pixels) override {
        calls += 'w';
        inner.WriteTexture(texture, x, y, pixels);
    }
    void DropTextures() override { inner.DropTextures(); }
    void DropTexture(int texture) override { inner.DropTexture(texture); }
    void Draw(const DrawList& list) override { inner.Draw(list); }

    // Of a frame, since the last call.
    std::string Calls() { return std::exchange(calls, ""); }

    Offscreen inner;
    std::string calls;
};

constexpr std::chrono::seconds kPlentyOfTime{1};

// Until the cache's other threads have nothing left to do.
void WaitForLoading(TextureCache& cache) {
    for (int i = 0; i < 5000 && cache.Loading(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_FALSE(cache.Loading());
}

// Each channel in its place, the clear and the half-clear among them, and no picture from a broken or an endless file.
TEST(PictureFiles, GiveBackTheirPixels) {
    Bitmap bitmap(3, 2);
    bitmap.pixels = {0xff102030, 0x80ff0000, 0x00000000, 0x7f00ff00, 0xff0000ff, 0x01abcdef};
    const std::string path =
        (std::filesystem::temp_directory_path() / ("vorandel-picture-" + std::to_string(getpid()) + ".png")).string();
    bitmap.SavePng(path);
    const std::string bytes = ReadFile(path).value();
    std::filesystem::remove(path);

    const std::optional<Bitmap> decoded = Bitmap::Decode(bytes);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width, 3);
    EXPECT_EQ(decoded->height, 2);
    EXPECT_EQ(decoded->pixels, bitmap.pixels);

    // The header's width and height, with its checksum made good.
    std::string endless = bytes;
    endless.replace(16, 8, std::string("\x00\x01\x00\x00\x00\x01\x00\x00", 8));
    std::uint32_t crc = 0xffffffffu;
    for (const char byte : endless.substr(12, 17)) {
        crc ^= static_cast<unsigned char>(byte);
        for (int bit = 0; bit < 8; ++bit) crc = crc >> 1 ^ (crc & 1 ? 0xedb88320u : 0);
    }
    crc = ~crc;
    for (int i = 0; i < 4; ++i) endless[29 + i] = static_cast<char>(crc >> (24 - 8 * i));
    EXPECT_FALSE(Bitmap::Decode(endless)) << "65536 by 65536";
    EXPECT_FALSE(Bitmap::Decode(bytes.substr(0, bytes.size() / 2)));
}

// A frame waits for the slowest of the threads that fill it, so loading runs only on the cores that they leave idle.
TEST(Loading, GivesWayToEveryOtherThread) {
    Loader loader(1);
    EXPECT_EQ(loader.Run([] { return sched_getscheduler(0); }).get(), SCHED_IDLE);
    EXPECT_NE(sched_getscheduler(0), SCHED_IDLE) << "the thread that asks keeps its own";
}

// On a machine that other work keeps busy the loading threads may get no time at all; then the one who asks takes their
// jobs in turn, oldest first, but only once they have stalled.
TEST(Loading, TakesOverWhatItsThreadsCannotGetTo) {
    const auto done = [](const std::future<int>& result) {
        return result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    };
    Loader starved(0, std::chrono::milliseconds(0));
    std::vector<int> order;
    auto first = starved.Run([&] { return order.emplace_back(1); });
    auto second = starved.Run([&] { return order.emplace_back(2); });
    ASSERT_TRUE(starved.RunOneIfStalled());
    EXPECT_TRUE(done(first));
    EXPECT_FALSE(done(second));
    EXPECT_TRUE(starved.RunOneIfStalled());
    EXPECT_FALSE(starved.RunOneIfStalled());
    EXPECT_EQ(second.get(), 2);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));

    Loader patient(0, std::chrono::hours(1));
    auto waiting = patient.Run([] { return 0; });
    EXPECT_FALSE(patient.RunOneIfStalled());
    EXPECT_FALSE(done(waiting));
}

// With a loading limit, nothing is decoded on the game's thread, however small, and whatever is asked for is decoded
// together; a frame without a limit, such as a new scene's first, still shows everything at once.
TEST_F(Drawing, WithALimitPicturesAreDecodedElsewhereAndArriveTogether) {
    TextureCache cache(target);
    std::vector<Sprite> small;
    for (std::uint32_t i = 0; i < 12; ++i) small.emplace_back(std::make_shared<const Bitmap>(8, 8, 0xff000000u | i));
    const auto shown = [&](std::optional<std::chrono::microseconds> limit) {
        cache.BeginFrame(limit);
        return std::ranges::count_if(small,
                                     [&](const Sprite& sprite) { return cache.Picture(sprite, 1).texture >= 0; });
    };
    EXPECT_EQ(shown(kPlentyOfTime), 0) << "however much time is left";
    WaitForLoading(cache);
    EXPECT_EQ(shown(kPlentyOfTime), 12);

    const Sprite later(std::make_shared<const Bitmap>(600, 600, 0xff00ff00u));
    small = {later, Sprite(std::make_shared<const Bitmap>(8, 8, 0xff0000ffu))};
    EXPECT_EQ(shown(kPlentyOfTime), 0);
    EXPECT_EQ(shown(std::nullopt), 2) << "without a limit nothing waits";
}

// A large picture's texture, like any, is made whole at once: at most one a frame, and only as its first load.
TEST_F(Drawing, ATextureIsMadeOnlyAsTheFirstLoadOfAFrame) {
    NotingTarget noting;
    TextureCache cache(noting);
    std::vector<Sprite> pictures;
    for (std::uint32_t i = 0; i < 4; ++i) pictures.emplace_back(std::make_shared<const Bitmap>(8, 8, 0xff000000u | i));
    for (std::uint32_t i = 0; i < 2; ++i)
        pictures.emplace_back(std::make_shared<const Bitmap>(600, 600, 0xff000000u | i << 8));
    std::vector<std::string> frames;
    for (int frame = 0; frame < 10; ++frame) {
        cache.BeginFrame(kPlentyOfTime);
        for (const Sprite& picture : pictures) cache.Picture(picture, 1);
        frames.push_back(noting.Calls());
        WaitForLoading(cache);
    }
    // The first small picture makes the page, and each large one waits for a frame of its own.
    EXPECT_THAT(frames, testing::ElementsAre("", "Twwww", testing::StartsWith("Tw"), testing::StartsWith("Tw"), "", "",
                                             "", "", "", ""));
}

// Making a page takes a few milliseconds: a spare one is made within the budget once loading has been quiet a while,
// and what opens next finds it ready.
TEST_F(Drawing, APageIsMadeBeforeItIsNeeded) {
    NotingTarget noting;
    TextureCache cache(noting);
    std::vector<Sprite> pictures;  // three to a shelf and three shelves to a page
    for (std::uint32_t i = 0; i < 10; ++i)
        pictures.emplace_back(std::make_shared<const Bitmap>(300, 300, 0xff000000u | i));
    const auto frame = [&](std::size_t count, std::size_t budget = SIZE_MAX) {
        cache.BeginFrame(kPlentyOfTime, budget);
        int shown = 0;
        for (std::size_t i = 0; i < count; ++i) shown += cache.Picture(pictures[i], 1).texture >= 0;
        return shown;
    };
    cache.BeginFrame(std::nullopt);
    for (std::size_t i = 0; i < 6; ++i) cache.Picture(pictures[i], 1);
    EXPECT_EQ(noting.Calls(), "Twwwwww");

    for (int i = 0; i < TextureCache::kQuietFramesBeforeSparePage; ++i) frame(6);
    EXPECT_EQ(noting.Calls(), "") << "not while it may still be busy";
    frame(6, cache.bytes() + 1024 * 1024);
    EXPECT_EQ(noting.Calls(), "") << "nor beyond the budget";
    frame(6);
    EXPECT_EQ(noting.Calls(), "T") << "a spare for the half-filled page";

    EXPECT_EQ(frame(10), 6);
    WaitForLoading(cache);
    EXPECT_EQ(frame(10), 10);
    EXPECT_EQ(noting.Calls(), "wwww") << "the tenth is on the spare";
    EXPECT_EQ(cache.Picture(pictures[9], 1).texture, 1);
}

// A text shows whole or not at all: all its glyphs at the size asked for, or all at another size while those are
// rendered elsewhere, or none.
TEST_F(Drawing, ATextNeverShowsLetterByLetter) {
    TextureCache cache(target);
    std::vector<TextureCache::Glyph> glyphs;
    const auto letters = [&](std::u32string_view codes, float size, std::optional<std::chrono::microseconds> limit,
                             float outline = 0) {
        cache.BeginFrame(limit);
        return cache.Letters(Font::Body, codes, size, outline, glyphs);
    };
    const auto widths = [&] {
        std::vector<float> texels;
        for (const auto& glyph : glyphs) texels.push_back(glyph.region.uv.Size().x * 1024);
        return texels;
    };
    ASSERT_TRUE(letters(U"AB", 20, std::nullopt));
    const std::vector<float> small = widths();
    ASSERT_THAT(small, testing::Each(testing::Gt(0)));

    EXPECT_FALSE(letters(U"ABC", 20, kPlentyOfTime)) << "C is on its way";
    EXPECT_THAT(glyphs, testing::IsEmpty());
    EXPECT_TRUE(letters(U"AB", 120, kPlentyOfTime)) << "at the size at which both are ready";
    EXPECT_EQ(widths(), small);
    WaitForLoading(cache);
    EXPECT_TRUE(letters(U"ABC", 20, kPlentyOfTime));
    EXPECT_TRUE(letters(U"AB", 120, kPlentyOfTime));
    EXPECT_GT(widths()[0], small[0] * 3);
    EXPECT_FALSE(letters(U"AB", 20, kPlentyOfTime, 0.1f)) << "an outline is another glyph";
}

// Nothing of a text is drawn until all of it can be: letters, outline and shadow.
TEST_F(Drawing, ATextWithAnOutlineAppearsWhole) {
    Offscreen window;
    Renderer moving(world, window, Renderer::Pace::Moving);
    AddText(scene, "ok", {.size = 30});
    moving.DrawFrame();
    const std::size_t alone = moving.drawList().indices.size();
    ASSERT_GT(alone, 0u) << "a new scene shows whole on its first frame";
    AddText(scene, "Xyz", {.size = 50, .outline = 3, .shadow = {2, -2}}, {0, 100});
    moving.DrawFrame();
    EXPECT_EQ(moving.drawList().indices.size(), alone);
    for (int i = 0; i < 5000 && moving.drawList().indices.size() == alone; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        moving.DrawFrame();
    }
    EXPECT_EQ(moving.drawList().indices.size(), alone + 3 * 3 * 6) << "three passes of three letters";
}

TEST_F(Drawing, MasksNestAndFillsCut) {
    Node& circle = scene.AddChild("circle", {}, {200, 200});
    circle.Add<Mask>(100);
    Node& upperHalf = circle.AddChild("half", {0, 100}, {400, 200});
    upperHalf.Add<Mask>();
    AddSquare(upperHalf, kRed, {0, -100}).fillAmount = 0.75f;
    renderer.DrawFrame();
    EXPECT_EQ(At({-60, 60}), kRed);
    for (const Vec2 outside : {Vec2{-80, 80}, Vec2{0, -10}, Vec2{60, 10}}) EXPECT_EQ(At(outside), kNothing);
}

TEST_F(Drawing, WhatIsHiddenIsLeftOutWithoutACrack) {
    AddImage(scene, Sprite::Solid(), {}, {900, 700}, Rgb(kRed)).node().rotation = 10;
    renderer.DrawFrame();
    const std::size_t alone = renderer.drawList().vertices.size();
    AddSquare(scene, kFullWhite, {0.3f, 0.6f}).node().scale = Uniform(0.5f);
    Node& window = AddNode({0.3f, 0.6f}, {150.5f, 150.5f});
    window.Add<Mask>();
    AddSquare(window, 0x0000ff);
    renderer.DrawFrame();

    for (float y = -200; y < 200; ++y) {
        for (float x = -200; x < 200; ++x) {
            const bool inWindow = Rect::Around(window.position, window.size).Contains({x + 0.5f, y - 0.5f});
            ASSERT_EQ(At({x, y}), inWindow ? 0x0000ffu : kRed) << x << ' ' << y;
        }
    }
    EXPECT_GT(renderer.drawList().vertices.size(), alone * 3);
    EXPECT_TRUE(std::ranges::none_of(renderer.drawList().vertices, [](const Vertex& vertex) { return vertex.g > 0; }));
}

TEST_F(Drawing, LargeTurnedQuadsAndLinesCoverWhatTheyShould) {
    AddImage(scene, Sprite::Solid(), {}, {3000, 600}, Rgb(kRed)).node().rotation = 45;
    Line& line = AddNode().Add<Line>();
    line.points = {{-100, 0}, {0, 0}, {0, 0}, {0, 100}};
    line.width = 20;
    renderer.DrawFrame();
    EXPECT_EQ(At({300, 300}), kRed);
    EXPECT_EQ(At({300, -300}), kNothing);
    for (const Vec2 on : {Vec2{-105, 0}, Vec2{-50, 6}, Vec2{6, 50}}) EXPECT_EQ(At(on), kFullWhite);
    EXPECT_EQ(At({-50, 14}), kRed);
}

TEST_F(Drawing, ANineSliceKeepsItsCornersAtAnySize) {
    Image& panel = AddImage(scene, "kit/panel", {-300, -300}, {600, 500});
    panel.node().pivot = {};
    const auto corner = [&] {
        renderer.DrawFrame();
        std::vector<std::uint32_t> pixels;
        for (float i = 1; i < 30; ++i) pixels.push_back(At({i - 300, i - 300}));
        return pixels;
    };
    const auto small = corner();
    panel.node().size = {900, 600};
    EXPECT_EQ(corner(), small);
    EXPECT_THAT(small, testing::Contains(testing::Ne(kNothing)));
    EXPECT_THROW(Sprite("kit/no_such_picture"), std::invalid_argument);
}

TEST_F(Drawing, TextWrapsThenShrinksThenIsCut) {
    Text& text = AddText(scene, "Parabéns, você ganhou", {.size = 40, .wrap = true}, {}, {600, 100});
    const Vec2 oneLine = text.Bounds().Size();
    text.node().size.x = oneLine.x - 10;
    EXPECT_GT(text.Bounds().Size().y, oneLine.y * 2);
    text.text = "um dois três quatro cinco";
    text.node().size.x = 2000;
    const float whole = text.Bounds().Size().x;
    text.node().size.x = whole - 10;
    EXPECT_LT(text.Bounds().Size().x, whole * 0.6f) << "centred lines are evened out";
    text.text = "Parabéns, você ganhou";
    text.node().size.x = oneLine.x - 10;

    text.style.wrap = false;
    EXPECT_LT(text.Bounds().Size().y, oneLine.y);
    EXPECT_FALSE(text.Overflows());

    text.text = std::string(100000, 'W') + "\xff\xfe";
    EXPECT_TRUE(text.Overflows());
    EXPECT_LE(text.Bounds().Size().x, text.node().size.x);
}

TEST_F(Drawing, TextIsCentredInsideItsOutlineAndSurvivesBadBytes) {
    Text& text = AddText(scene, "I", {.font = Font::Heavy, .size = 200, .outline = 10, .outlineColor = Rgb(kRed)});
    renderer.DrawFrame();
    const float top = text.Bounds().max.y;
    for (const float side : {1.0f, -1.0f}) {
        EXPECT_EQ(At({0, side * (top - 4)}), kFullWhite);
        EXPECT_EQ(At({0, side * (top + 5)}), kRed);
        EXPECT_EQ(At({0, side * (top + 14)}), kNothing);
    }
    text.text = std::string("\xc3\x28\x00\x1b\xf0\x9f\x98\x80\xed\xa0\x80", 11);
    renderer.DrawFrame();
    EXPECT_GT(text.Bounds().Size().x, 0);
}

}  // namespace
}  // namespace vorandel
