// The common form of an integer field: digits and blanks only, at most 16 columns, the value
// within 32 bits. Blanks count for nothing wherever they stand, as in every integer field, so
// right-justified card fields and all-blank ones (zero) are of this form; a sign or any other
// character is left to the reader of every form.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string_view>
#include <utility>

#include "common/text.hpp"

namespace io {

// Integer fields of a card are I2 to I11; up to this width each has its own unrolled reader.
inline constexpr std::size_t widest_plain_integer = 16;

// The W columns at p, all within the record, in the common form into v; false, with v
// untouched, for any other form. With the width known the loop over the columns unrolls;
// fields of many columns, often mostly blank (I11 holding 0), pass leading blanks eight at a
// time first.
template <std::size_t W>
bool read_plain_integer(const char* p, std::int32_t& v) {
  static_assert(W <= widest_plain_integer);  // 16 digits at most: no overflow
  std::size_t i = 0;
  if constexpr (W >= 8) {
    for (std::uint64_t word; i + 8 <= W; i += 8) {
      std::memcpy(&word, p + i, sizeof word);
      if (word != eight_blanks) break;
    }
  }
  std::uint64_t value = 0;
#pragma GCC unroll 16
  for (; i < W; ++i) {
    unsigned digit = static_cast<unsigned char>(p[i]) - unsigned{'0'};
    if (digit <= 9) value = value * 10 + digit;
    else if (p[i] != ' ') return false;
  }
  if (W > 9 && value > std::numeric_limits<std::int32_t>::max()) return false;
  v = static_cast<std::int32_t>(value);
  return true;
}

using PlainIntegerReader = bool (*)(const char* p, std::int32_t& v);

// The reader of the common form for a field of `width` columns; none for a field wider than
// widest_plain_integer.
inline PlainIntegerReader plain_integer_reader(std::size_t width) {
  static constexpr auto by_width = []<std::size_t... W>(std::index_sequence<W...>) {
    return std::array<PlainIntegerReader, sizeof...(W)>{&read_plain_integer<W>...};
  }(std::make_index_sequence<widest_plain_integer + 1>());
  return width < by_width.size() ? by_width[width] : nullptr;
}

// The same for the columns of a field as they stand, of any width.
inline bool read_plain_integer(std::string_view field, std::int32_t& v) {
  PlainIntegerReader read = plain_integer_reader(field.size());
  return read != nullptr && read(field.data(), v);
}

}  // namespace io
