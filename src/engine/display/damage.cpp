#include "engine/display/damage.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace vorandel {
namespace {

constexpr std::uint64_t kFirstKey = 0x9e3779b97f4a7c15u;

// A key only finds the triangles worth comparing, which are then compared whole.
std::uint64_t Mixed(std::uint64_t key, std::uint32_t word) {
    key = (key ^ word) * 0xff51afd7ed558ccdu;
    return key ^ (key >> 32);
}

std::uint64_t Mixed(std::uint64_t key, const Vertex& vertex) {
    std::uint32_t words[sizeof(Vertex) / 4];
    static_assert(sizeof words == sizeof vertex);
    std::memcpy(words, &vertex, sizeof vertex);
    for (const std::uint32_t word : words) key = Mixed(key, word);
    return key;
}

// A rectangle of whole tiles, from its first to past its last.
struct Tiles {
    int left, top, right, bottom;

    int Area() const { return (right - left) * (bottom - top); }
    Tiles Union(const Tiles& other) const {
        return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
                std::max(bottom, other.bottom)};
    }
};

}  // namespace

void Damage::TextureWritten(int texture, const PixelArea& texels, Vec2 size) {
    // Filtering reads a texel beyond each edge.
    written_[texture].push_back({{(texels.x - 1) / size.x, (texels.y - 1) / size.y},
                                 {(texels.x + texels.width + 1) / size.x, (texels.y + texels.height + 1) / size.y}});
}

void Damage::TextureChanged(int texture) { changed_.push_back(texture); }

void Damage::Forget() { whole_ = true; }

std::vector<Damage::Triangle> Damage::TrianglesOf(const DrawList& list) {
    std::vector<Triangle> triangles;
    triangles.reserve(list.indices.size() / 3);
    for (const DrawList::Batch& batch : list.batches) {
        const std::uint64_t batchKey = Mixed(kFirstKey, static_cast<std::uint32_t>(batch.texture) * 2 + batch.opaque);
        for (int i = batch.firstIndex; i + 2 < batch.firstIndex + batch.indexCount; i += 3) {
            const Vertex& first = list.vertices[list.indices[i]];
            Triangle triangle{
                batchKey, i, batch.texture, batch.opaque, {first.position, first.position}, {first.uv, first.uv}};
            for (int corner = 0; corner < 3; ++corner) {
                const Vertex& vertex = list.vertices[list.indices[i + corner]];
                triangle.key = Mixed(triangle.key, vertex);
                triangle.pixels = triangle.pixels.Including(vertex.position);
                triangle.uv = triangle.uv.Including(vertex.uv);
            }
            triangles.push_back(triangle);
        }
    }
    return triangles;
}

bool Damage::Same(const Triangle& triangle, const DrawList& list, int place) const {
    const Triangle& before = trianglesBefore_[place];
    if (matched_[place] || before.key != triangle.key || before.texture != triangle.texture ||
        before.opaque != triangle.opaque)
        return false;
    for (int corner = 0; corner < 3; ++corner) {
        if (std::memcmp(&list.vertices[list.indices[triangle.firstIndex + corner]],
                        &before_.vertices[before_.indices[before.firstIndex + corner]], sizeof(Vertex)) != 0)
            return false;
    }
    return true;
}

// A triangle before, not yet matched, that was this one: the same texture, blending and corners. Mostly the one after
// the last matched; else the first of its key.
int Damage::Match(const Triangle& triangle, const DrawList& list, int next) {
    int found = -1;
    if (next < static_cast<int>(trianglesBefore_.size()) && Same(triangle, list, next)) {
        found = next;
    } else {
        for (int place = heads_[triangle.key & (heads_.size() - 1)]; place >= 0; place = chain_[place]) {
            if (Same(triangle, list, place)) {
                found = place;
                break;
            }
        }
        if (found < 0) return -1;
    }
    matched_[found] = true;
    return found;
}

bool Damage::Touched(const Triangle& triangle) const {
    if (std::ranges::find(changed_, triangle.texture) != changed_.end()) return true;
    const auto written = written_.find(triangle.texture);
    if (written == written_.end()) return false;
    return std::ranges::any_of(written->second, [&](const Rect& uv) { return uv.Overlaps(triangle.uv); });
}

void Damage::Mark(const Rect& pixels) {
    // A pixel is filled when its centre is inside, and a pixel's margin more is ample.
    const auto tile = [](float pixel, int tiles) {
        return static_cast<int>(std::clamp(std::floor(pixel / kTile), 0.0f, static_cast<float>(tiles - 1)));
    };
    if (!(pixels.max.x >= 0 && pixels.max.y >= 0 && pixels.min.x <= columns_ * kTile && pixels.min.y <= rows_ * kTile))
        return;
    const int left = tile(pixels.min.x - 1, columns_), top = tile(pixels.min.y - 1, rows_);
    const int right = tile(pixels.max.x + 1, columns_), bottom = tile(pixels.max.y + 1, rows_);
    for (int row = top; row <= bottom; ++row) {
        std::fill(tiles_.begin() + row * columns_ + left, tiles_.begin() + row * columns_ + right + 1, 1);
    }
}

std::vector<PixelArea> Damage::Next(const DrawList& list, int width, int height) {
    std::vector<Triangle> triangles = TrianglesOf(list);
    std::vector<PixelArea> areas;
    if (whole_ || width != width_ || height != height_) {
        areas.push_back({0, 0, width, height});
    } else {
        columns_ = (width + kTile - 1) / kTile;
        rows_ = (height + kTile - 1) / kTile;
        tiles_.assign(static_cast<std::size_t>(columns_) * rows_, 0);
        matched_.assign(trianglesBefore_.size(), false);
        // Where every triangle over a pixel is one from before, over the same texels and in the same order, the
        // pixel comes out as it was. The triangles kept in order have ever later places before.
        int latest = -1, last = -1;
        for (const Triangle& triangle : triangles) {
            const int before = Match(triangle, list, last + 1);
            if (before >= 0) last = before;
            if (before > latest && !Touched(triangle)) {
                latest = before;
            } else {
                Mark(triangle.pixels);
            }
        }
        for (std::size_t i = 0; i < trianglesBefore_.size(); ++i) {
            if (!matched_[i]) Mark(trianglesBefore_[i].pixels);
        }
        areas = Areas();
        for (PixelArea& area : areas) {
            area.width = std::min(area.width, width - area.x);
            area.height = std::min(area.height, height - area.y);
        }
    }

    before_ = list;
    trianglesBefore_ = std::move(triangles);
    // Chains of the triangles by their keys' last bits, each in the order drawn.
    heads_.assign(std::bit_ceil(2 * trianglesBefore_.size() + 1), -1);
    chain_.resize(trianglesBefore_.size());
    for (int place = static_cast<int>(trianglesBefore_.size()) - 1; place >= 0; --place) {
        int& head = heads_[trianglesBefore_[place].key & (heads_.size() - 1)];
        chain_[place] = head;
        head = place;
    }
    width_ = width;
    height_ = height;
    whole_ = false;
    written_.clear();
    changed_.clear();
    return areas;
}

// The marked tiles as a few rectangles: runs of each row, joined with the same run of the row above, and then the
// pair that joined would cover the fewest unmarked tiles, until there are few enough.
std::vector<PixelArea> Damage::Areas() const {
    std::vector<Tiles> found;
    std::vector<std::size_t> open;  // of the row above, still growing
    for (int row = 0; row < rows_; ++row) {
        std::vector<std::size_t> growing;
        for (int column = 0; column < columns_;) {
            if (!tiles_[row * columns_ + column]) {
                ++column;
                continue;
            }
            const int first = column;
            while (column < columns_ && tiles_[row * columns_ + column]) ++column;
            const auto above = std::ranges::find_if(
                open, [&](std::size_t index) { return found[index].left == first && found[index].right == column; });
            if (above != open.end()) {
                found[*above].bottom = row + 1;
                growing.push_back(*above);
            } else {
                found.push_back({first, row, column, row + 1});
                growing.push_back(found.size() - 1);
            }
        }
        open = std::move(growing);
    }

    // Neighbours in the order found, which is from the top, until the search below is quick.
    constexpr std::size_t kMostToSearch = 64;
    while (found.size() > kMostToSearch) {
        for (std::size_t i = 0; i + 1 < found.size(); ++i) {
            found[i] = found[i].Union(found[i + 1]);
            found.erase(found.begin() + static_cast<std::ptrdiff_t>(i + 1));
        }
    }

    // Each pair's cost is its union's area less what its two cover: the tiles filled again for nothing, at most.
    while (found.size() > kMostAreas) {
        std::size_t bestA = 0, bestB = 1;
        int bestCost = 0;
        for (std::size_t a = 0; a < found.size(); ++a) {
            for (std::size_t b = a + 1; b < found.size(); ++b) {
                const int cost = found[a].Union(found[b]).Area() - found[a].Area() - found[b].Area();
                if ((a == 0 && b == 1) || cost < bestCost) {
                    bestA = a;
                    bestB = b;
                    bestCost = cost;
                }
            }
        }
        found[bestA] = found[bestA].Union(found[bestB]);
        found.erase(found.begin() + static_cast<std::ptrdiff_t>(bestB));
    }

    std::vector<PixelArea> areas;
    for (const Tiles& tiles : found) {
        areas.push_back({tiles.left * kTile, tiles.top * kTile, (tiles.right - tiles.left) * kTile,
                         (tiles.bottom - tiles.top) * kTile});
    }
    return areas;
}

}  // namespace vorandel
