// Points, rectangles and transforms, in pixels of the picture: the origin is its centre and y is up.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vorandel {

struct Vec2 {
    float x = 0, y = 0;

    constexpr bool operator==(const Vec2&) const = default;
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr Vec2& operator*=(float factor) { return *this = *this * factor; }

    constexpr float SquaredLength() const { return x * x + y * y; }
    float Length() const { return std::sqrt(SquaredLength()); }
    Vec2 Normalized() const { return *this == Vec2{} ? Vec2{} : *this / Length(); }
    // A quarter turn to the left.
    constexpr Vec2 Perpendicular() const { return {-y, x}; }
};

inline constexpr Vec2 kPictureSize{1280, 720};
// Pixels in a world unit: a speed of 6 units a second is `6 * kUnit`.
inline constexpr float kUnit = 100;

constexpr Vec2 Uniform(float value) { return {value, value}; }
constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
constexpr float Radians(float degrees) { return degrees * std::numbers::pi_v<float> / 180; }
constexpr float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }
constexpr float Lerp(float from, float to, float t) { return from + (to - from) * t; }
constexpr Vec2 Lerp(Vec2 from, Vec2 to, float t) { return from + (to - from) * t; }
inline float Distance(Vec2 a, Vec2 b) { return (b - a).Length(); }
// The unit vector at that angle, counter-clockwise from the right.
inline Vec2 Direction(float degrees) { return {std::cos(Radians(degrees)), std::sin(Radians(degrees))}; }

// A step of at most `distance`, stopping exactly on the target.
inline Vec2 MoveTowards(Vec2 from, Vec2 target, float distance) {
    const float left = Distance(from, target);
    return left <= distance || left == 0 ? target : from + (target - from) * (distance / left);
}

inline float MoveTowards(float from, float target, float distance) {
    return std::abs(target - from) <= distance ? target : from + std::copysign(distance, target - from);
}

// Near enough to count as the same place, allowing for rounding between a node's own space and the world's.
constexpr bool HasArrived(Vec2 position, Vec2 target) { return (target - position).SquaredLength() < 1e-6f; }

struct Rect {
    Vec2 min, max;

    static constexpr Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2, centre + size / 2}; }
    // From two opposite corners, in any order.
    static constexpr Rect Between(Vec2 a, Vec2 b) {
        return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
    }

    // 0 when it is inside out, as the intersection of two that don't meet is.
    constexpr float Area() const { return std::max(max.x - min.x, 0.0f) * std::max(max.y - min.y, 0.0f); }
    constexpr Rect Intersection(const Rect& other) const {
        return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
                {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
    }
    // The smallest that holds this one and the point.
    constexpr Rect Including(Vec2 point) const {
        return {{std::min(min.x, point.x), std::min(min.y, point.y)},
                {std::max(max.x, point.x), std::max(max.y, point.y)}};
    }
    constexpr Vec2 Size() const { return max - min; }
    constexpr Vec2 Centre() const { return (min + max) / 2; }
    constexpr bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    constexpr bool Overlaps(const Rect& other) const {
        return min.x <= other.max.x && max.x >= other.min.x && min.y <= other.max.y && max.y >= other.min.y;
    }
};

inline constexpr Rect kPictureRect = Rect::Around({}, kPictureSize);

struct Transform {
    Vec2 right{1, 0}, up{0, 1}, origin;

    static Transform From(Vec2 position, float degrees, Vec2 scale) {
        const Vec2 axis = degrees == 0 ? Vec2{1, 0} : Direction(degrees);
        return {axis * scale.x, axis.Perpendicular() * scale.y, position};
    }

    constexpr Vec2 ApplyToVector(Vec2 vector) const { return right * vector.x + up * vector.y; }
    constexpr Vec2 Apply(Vec2 point) const { return ApplyToVector(point) + origin; }
    constexpr float Determinant() const { return right.x * up.y - right.y * up.x; }

    // `inner` first, then this.
    constexpr Transform operator*(const Transform& inner) const {
        return {ApplyToVector(inner.right), ApplyToVector(inner.up), Apply(inner.origin)};
    }

    // A flattened transform has no inverse; it gives one that sends everything to the origin.
    constexpr Transform Inverse() const {
        const float determinant = Determinant();
        if (determinant == 0) return {{}, {}, {}};
        Transform inverse{Vec2{up.y, -right.y} / determinant, Vec2{-up.x, right.x} / determinant, {}};
        inverse.origin = -inverse.ApplyToVector(origin);
        return inverse;
    }

    // The upright box around a transformed rectangle.
    Rect Bounds(const Rect& rect) const {
        const Vec2 size = rect.Size();
        return Rect::Around(Apply(rect.Centre()), {std::abs(right.x) * size.x + std::abs(up.x) * size.y,
                                                   std::abs(right.y) * size.x + std::abs(up.y) * size.y});
    }
};

}  // namespace vorandel
