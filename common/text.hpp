// Blank-padded fixed-length texts, the form every name, label and card image takes.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <type_traits>

namespace io {

// A text of exactly N characters; a shorter value is padded with blanks, a longer one cut.
template <std::size_t N>
struct Text {
  std::array<char, N> c;

  constexpr Text() { c.fill(' '); }
  constexpr Text(std::string_view s) { assign(s); }  // NOLINT: texts are built from literals
  constexpr Text(const char* s) : Text(std::string_view(s)) {}

  constexpr void assign(std::string_view s) {
    std::size_t n = std::min(s.size(), N);
    std::copy_n(s.begin(), n, c.begin());
    std::fill(c.begin() + n, c.end(), ' ');
  }

  static constexpr std::size_t size() { return N; }
  constexpr std::string_view view() const { return {c.data(), N}; }
  constexpr std::span<char> span() { return {c.data(), N}; }
  constexpr std::span<const char> span() const { return {c.data(), N}; }
  constexpr char& operator[](std::size_t i) { return c[i]; }
  constexpr char operator[](std::size_t i) const { return c[i]; }

  // Characters first..last, counted from 1 as columns are.
  constexpr std::string_view columns(std::size_t first, std::size_t last) const {
    return view().substr(first - 1, last - first + 1);
  }

  constexpr bool is_blank() const {
    return std::all_of(c.begin(), c.end(), [](char ch) { return ch == ' '; });
  }

  constexpr bool operator==(const Text&) const = default;
};

// Eight blanks as one machine word, for passing over blank runs a word at a time.
inline constexpr std::uint64_t eight_blanks = 0x2020202020202020;

// Only the blank (code 32) counts as a blank.
constexpr bool is_blank(std::string_view s) {
  return std::all_of(s.begin(), s.end(), [](char ch) { return ch == ' '; });
}

// Length of s without its trailing blanks. Card images are often padded out to column 80, so
// at run time blank runs are passed over sixteen columns at a time, and the blanks that end the
// last eight columns holding anything else are counted without a loop.
constexpr std::size_t trimmed_length(std::string_view s) {
  std::size_t n = s.size();
  if (!std::is_constant_evaluated()) {
    // Columns [n - 8, n) hold something other than blanks, and `other` is nonzero in each of
    // their bytes that is not a blank; the word's last column is its high byte on a
    // little-endian machine, its low byte on a big-endian one.
    auto end_of = [](std::size_t n, std::uint64_t other) {
      int last_blanks = std::endian::native == std::endian::little ? std::countl_zero(other) : std::countr_zero(other);
      return n - static_cast<std::size_t>(last_blanks / 8);
    };
    std::uint64_t w[2];
    for (; n >= 16; n -= 16) {
      std::memcpy(w, s.data() + n - 16, sizeof w);
      if (w[1] != eight_blanks) return end_of(n, w[1] ^ eight_blanks);
      if (w[0] != eight_blanks) return end_of(n - 8, w[0] ^ eight_blanks);
    }
    if (n >= 8) {
      std::memcpy(w, s.data() + n - 8, sizeof w[0]);
      if (w[0] != eight_blanks) return end_of(n, w[0] ^ eight_blanks);
      n -= 8;
    }
  }
  while (n > 0 && s[n - 1] == ' ') --n;
  return n;
}

// Moves the trailing blanks of a text to its front; the other characters keep their order.
constexpr void right_justify(std::span<char> s) {
  std::size_t used = trimmed_length({s.data(), s.size()});
  if (used == 0 || used == s.size()) return;
  std::copy_backward(s.begin(), s.begin() + static_cast<std::ptrdiff_t>(used), s.end());
  std::fill(s.begin(), s.end() - static_cast<std::ptrdiff_t>(used), ' ');
}

template <std::size_t N>
constexpr Text<N> right_justified(Text<N> t) {
  right_justify(t.span());
  return t;
}

}  // namespace io
