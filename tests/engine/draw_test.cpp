#include <thread>

#include "engine/display/offscreen.h"
#include "engine/draw/canvas.h"
#include "engine/draw/line.h"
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
