// A set of cells of one bingo card, kept as bits. Patterns are written as pictures: Cells("..#..", "#####", "..#..").
#pragma once

#include <bit>
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace vorandel {

// A set of small indexes or enumerators, visited in ascending order.
template <typename Element, std::unsigned_integral Bits>
class BitSet {
public:
    class Iterator {
    public:
        constexpr explicit Iterator(Bits rest) : rest_(rest) {}
        constexpr Element operator*() const { return static_cast<Element>(std::countr_zero(rest_)); }
        constexpr Iterator& operator++() {
            rest_ &= rest_ - 1;
            return *this;
        }
        constexpr bool operator==(const Iterator&) const = default;

    private:
        Bits rest_;
    };

    static constexpr int kCapacity = sizeof(Bits) * 8;

    constexpr BitSet() = default;
    constexpr BitSet(std::initializer_list<Element> elements) {
        for (const Element element : elements) Add(element);
    }

    constexpr void Add(Element element) { bits_ |= Bit(element); }
    // Without a branch, for conditions that no processor could predict.
    constexpr void AddIf(Element element, bool condition) { bits_ |= Bits{condition} << static_cast<int>(element); }
    constexpr void Remove(Element element) { bits_ &= ~Bit(element); }

    constexpr bool Empty() const { return bits_ == 0; }
    // Not std::has_single_bit, which counts the bits in a library call on a generic x86-64.
    constexpr bool IsSingle() const { return AtMostOne() && !Empty(); }
    constexpr bool AtMostOne() const { return (bits_ & (bits_ - 1)) == 0; }
    constexpr int Size() const { return std::popcount(bits_); }
    constexpr Element First() const { return *begin(); }
    constexpr bool Contains(Element element) const { return (bits_ & Bit(element)) != 0; }
    constexpr bool ContainsAll(BitSet other) const { return (other - *this).Empty(); }
    constexpr bool ContainsAny(BitSet other) const { return !(other & *this).Empty(); }

    std::vector<Element> ToVector() const {
        std::vector<Element> elements;
        elements.reserve(kCapacity);
        for (const Element element : *this) elements.push_back(element);
        return elements;
    }

    constexpr Iterator begin() const { return Iterator(bits_); }
    constexpr Iterator end() const { return Iterator(0); }

    constexpr BitSet& operator|=(BitSet other) { return *this = *this | other; }
    friend constexpr BitSet operator|(BitSet a, BitSet b) { return FromBits(a.bits_ | b.bits_); }
    friend constexpr BitSet operator&(BitSet a, BitSet b) { return FromBits(a.bits_ & b.bits_); }
    friend constexpr BitSet operator-(BitSet a, BitSet b) { return FromBits(a.bits_ & ~b.bits_); }
    constexpr bool operator==(const BitSet&) const = default;

private:
    static constexpr Bits Bit(Element element) { return Bits{1} << static_cast<int>(element); }
    static constexpr BitSet FromBits(Bits bits) {
        BitSet set;
        set.bits_ = bits;
        return set;
    }

    Bits bits_ = 0;
};

using CellSet = BitSet<int, std::uint32_t>;

// The '#' cells of a rectangular card, given row by row from the top. Cells count down each column in turn.
template <std::convertible_to<std::string_view>... Rows>
constexpr CellSet Cells(Rows... picture) {
    constexpr int kRows = sizeof...(Rows);
    const std::string_view rows[] = {picture...};
    CellSet cells;
    for (int row = 0; row < kRows; ++row) {
        for (std::size_t column = 0; column < rows[row].size(); ++column) {
            if (rows[row][column] == '#') cells.Add(static_cast<int>(column) * kRows + row);
        }
    }
    return cells;
}

}  // namespace vorandel
