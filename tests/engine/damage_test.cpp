/*
 * Checks that the areas reported for a draw list hold the pixels that differ from the frame
 * before. Sprites become a draw list, the damage tracker turns the list into areas, and the
 * offscreen target then paints the same list so that its picture can be compared with a saved copy
 * of the last one. Tracker, target and copy must advance together, so texture writes reach the
 * first two through one helper. The tests also limit the area reported, since reporting everything
 * would pass the comparison.
 */
#include "engine/display/damage.h"

#include <gmock/gmock.h>

#include <random>

#include "engine/display/offscreen.h"
#include "engine/draw/bitmap.h"

namespace vorandel {
namespace {

constexpr float kScale = 0.25f;
constexpr int kWidth = static_cast<int>(kPictureSize.x * kScale), kHeight = static_cast<int>(kPictureSize.y * kScale);
constexpr int kTextureSide = 16;

struct Sprite {
    int texture;
    bool opaque;
    Rect pixels, uv;
    std::uint8_t alpha = 255;
};

// Each sprite a batch of two triangles, as the renderer makes them.
DrawList ListOf(const std::vector<Sprite>& sprites) {
    DrawList list;
    for (const Sprite& sprite : sprites) {
        // Indices count from the start of the shared vertex list: for the second sprite first is
        // 4, its indices are 4, 5, 6, 4, 6, 7, and its batch starts at index 6.
        const int first = static_cast<int>(list.vertices.size());
        const auto corner = [&](float x, float y) {
            const Vec2 position{sprite.pixels.min.x + x * sprite.pixels.Size().x,
                                sprite.pixels.min.y + y * sprite.pixels.Size().y};
            const Vec2 uv{sprite.uv.min.x + x * sprite.uv.Size().x, sprite.uv.min.y + y * sprite.uv.Size().y};
            list.vertices.push_back({position, uv, sprite.alpha, sprite.alpha, sprite.alpha, sprite.alpha});
        };
        corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1);
        list.batches.push_back({sprite.texture, sprite.opaque, static_cast<int>(list.indices.size()), 6});
        for (const int index : {0, 1, 2, 0, 2, 3}) list.indices.push_back(first + index);
    }
    return list;
}

class DamageTest : public testing::Test {
protected:
    DamageTest() {
        for (int texture = 0; texture < 2; ++texture) {
            // The loop's counter serves as the texture's id, so the target must hand out 0 and
            // then 1.
            target.AddTexture(kTextureSide, kTextureSide);
            Write(texture, {0, 0, kTextureSide, kTextureSide}, texture ? 0x80402010u : 0xff00ff00u);
        }
    }

    void Write(int texture, const PixelArea& texels, std::uint32_t colour) {
        target.WriteTexture(texture, texels.x, texels.y, Bitmap(texels.width, texels.height, colour));
        // The draw list holds no texels, so without this notice a repeated list would look
        // unchanged to the tracker.
        damage.TextureWritten(texture, texels, {kTextureSide, kTextureSide});
    }

    // Draws the frame, and fails where a pixel changed outside the areas that the damage gave.
    std::vector<PixelArea> Draw(const std::vector<Sprite>& sprites) {
        const DrawList list = ListOf(sprites);
        // Next also makes this list the one that the following call compares with, so it runs once
        // a frame.
        const std::vector<PixelArea> areas = damage.Next(list, kWidth, kHeight);
        target.Draw(list);
        int missed = 0;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                if (shown.pixels.empty() || shown.At(x, y) == target.picture().At(x, y)) continue;
                // Adds 1 for a pixel in no area. Right and bottom edges are exclusive: x 8 with
                // width 4 holds 8 to 11.
                missed += std::ranges::none_of(areas, [&](const PixelArea& area) {
                    return x >= area.x && x < area.x + area.width && y >= area.y && y < area.y + area.height;
                });
            }
        }
        EXPECT_EQ(missed, 0) << "pixels changed outside the areas";
        EXPECT_LE(areas.size(), static_cast<std::size_t>(Damage::kMostAreas));
        shown = target.picture();
        return areas;
    }

    static int Covered(const std::vector<PixelArea>& areas) {
        // Pixels where areas overlap count twice, so the sum is never less than what is really
        // covered.
        int pixels = 0;
        for (const PixelArea& area : areas) pixels += area.width * area.height;
        return pixels;
    }

    Offscreen target{kScale};
    Damage damage;
    Bitmap shown;
};

const Rect kWholeTexture{{0, 0}, {1, 1}};

TEST_F(DamageTest, GivesTheWholeTargetFirstThenOnlyWhatMoved) {
    std::vector<Sprite> sprites{{0, true, {{0, 0}, {320, 180}}, kWholeTexture},
                                {1, false, {{40.5f, 30}, {80.5f, 70}}, kWholeTexture}};
    EXPECT_THAT(Draw(sprites), testing::ElementsAre(PixelArea{0, 0, kWidth, kHeight}));
    EXPECT_THAT(Draw(sprites), testing::IsEmpty());

    // Each place is 40 by 40. One rectangle round both would run from 40.5 to 240 and from 30 to
    // 140, about 22,000 pixels against the limit of 8,192.
    sprites[1].pixels = {{200, 100}, {240, 140}};
    const std::vector<PixelArea> areas = Draw(sprites);
    EXPECT_FALSE(areas.empty());
    // The two places, with their tiles' margins, and not the backdrop between them.
    EXPECT_LT(Covered(areas), 2 * 64 * 64);

    damage.Forget();
    EXPECT_THAT(Draw(sprites), testing::ElementsAre(PixelArea{0, 0, kWidth, kHeight}));
    // Called directly because Draw always passes the full size. A new width is enough to make the
    // whole target due, though the sprites are the same.
    EXPECT_THAT(damage.Next(ListOf(sprites), kWidth / 2, kHeight),
                testing::ElementsAre(PixelArea{0, 0, kWidth / 2, kHeight}));
}

TEST_F(DamageTest, SeesTexelsWrittenWhereTheyAreDrawnOnly) {
    // The second sprite draws the right half of texture 1.
    const std::vector<Sprite> sprites{{0, true, {{0, 0}, {320, 180}}, kWholeTexture},
                                      {1, false, {{100, 50}, {140, 90}}, {{0.5f, 0}, {1, 1}}}};
    Draw(sprites);
    // On 16 texels, u from 0.5 to 1 reads columns 8 to 15. This write touches 0 to 3, the next one
    // 12 and 13.
    Write(1, {0, 0, 4, 16}, 0xffffffffu);
    EXPECT_THAT(Draw(sprites), testing::IsEmpty());
    Write(1, {12, 4, 2, 2}, 0xffffffffu);
    EXPECT_THAT(Draw(sprites), testing::Not(testing::IsEmpty()));
    damage.TextureChanged(1);
    EXPECT_THAT(Draw(sprites), testing::Not(testing::IsEmpty()));
    // The Draw above used up the last notice, so it is given again. The limit of 4,096 has room
    // for the 40 by 40 sprite but not for the backdrop, which uses texture 0.
    damage.TextureChanged(1);
    EXPECT_LT(Covered(Draw(sprites)), 64 * 64);
}

// Random frames, each changed from the one before: moved, recoloured, added, removed, drawn twice or swapped in order.
TEST_F(DamageTest, EveryPixelThatChangesIsInsideAnArea) {
    std::mt19937 random(7);
    const auto between = [&](float low, float high) {
        return std::uniform_real_distribution<float>(low, high)(random);
    };
    const auto any = [&](int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); };
    const auto sprite = [&] {
        // Corners from -20 and sides up to 90 let sprites hang over the target's edges.
        const Vec2 corner{between(-20, kWidth), between(-20, kHeight)};
        return Sprite{any(2),
                      any(4) == 0,
                      {corner, corner + Vec2{between(1, 90), between(1, 90)}},
                      {{between(0, 0.5f), between(0, 0.5f)}, {between(0.5f, 1), between(0.5f, 1)}},
                      static_cast<std::uint8_t>(between(40, 255))};
    };
    std::vector<Sprite> sprites(12);
    for (Sprite& each : sprites) each = sprite();
    int small = 0;
    for (int frame = 0; frame < 300; ++frame) {
        for (int change = any(4); change > 0; --change) {
            // Taken afresh for each change, because inserting, erasing or appending can move the
            // elements and leave an older reference dangling.
            Sprite& some = sprites[any(static_cast<int>(sprites.size()))];
            switch (any(7)) {
                case 0: some.pixels.min.x += 1.5f, some.pixels.max.x += 1.5f; break;
                case 1: some.alpha = static_cast<std::uint8_t>(some.alpha ^ 0x10); break;
                case 2: sprites.insert(sprites.begin() + any(static_cast<int>(sprites.size())), sprite()); break;
                case 3:
                    // At least two sprites always remain, so any() never gets a count of 0 and
                    // back() has an element.
                    if (sprites.size() > 2) sprites.erase(sprites.begin() + any(static_cast<int>(sprites.size())));
                    break;
                case 4: sprites.push_back(sprites[any(static_cast<int>(sprites.size()))]); break;
                case 5: std::swap(sprites[any(static_cast<int>(sprites.size()))], sprites.back()); break;
                // A start of at most 11 and a size of at most 4 end at texel 14, inside the 16.
                default: Write(any(2), {any(12), any(12), 1 + any(4), 1 + any(4)}, random()); break;
            }
        }
        small += Covered(Draw(sprites)) < kWidth * kHeight / 2;
        if (HasFailure()) return;
    }
    // The test would pass with the whole target every time; most frames should change far less.
    EXPECT_GT(small, 150);
}

}  // namespace
}  // namespace vorandel
