#pragma once

#include <array>
#include <cassert>

namespace velmora {

// A fixed-size array indexed from 1, the way the questionnaire numbers
// dichotomies (1..4), descriptors (1..20), item slots (1..10) and rows (1..9).
template <typename T, int N>
struct OneBasedArray {
    std::array<T, N> items{};

    static constexpr int first() { return 1; }
    static constexpr int last() { return N; }

    constexpr T& operator[](int index)
    {
        assert(index >= 1 && index <= N);
        return items[static_cast<std::size_t>(index - 1)];
    }
    constexpr const T& operator[](int index) const
    {
        assert(index >= 1 && index <= N);
        return items[static_cast<std::size_t>(index - 1)];
    }

    constexpr auto begin() { return items.begin(); }
    constexpr auto end() { return items.end(); }
    constexpr auto begin() const { return items.begin(); }
    constexpr auto end() const { return items.end(); }

    friend constexpr bool operator==(const OneBasedArray& a, const OneBasedArray& b)
    {
        for (int i = 1; i <= N; ++i) {
            if (!(a[i] == b[i]))
                return false;
        }
        return true;
    }
    friend constexpr bool operator!=(const OneBasedArray& a, const OneBasedArray& b) { return !(a == b); }
};

} // namespace velmora
