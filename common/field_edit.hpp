// Conversions of one fixed-width field: numbers to columns on output, columns to numbers on
// input. Exact: output rounds the stored single-precision value, input gives the nearest one.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "common/plain_integer.hpp"

namespace io {

enum class Condition : std::uint8_t {
  none,
  end_of_file,
  malformed,     // a numeric field that does not read
  out_of_range,  // integer beyond 32 bits, real beyond single precision
  file_missing,  // open with status "OLD" of a missing file
  name_refused,
  os_failure,
  overflow,      // an internal write past the end of its variable
  too_long,      // a record written longer than longest_record
  already_connected,  // an open of a file that another channel holds
};

// The longest record the layer holds: a line read keeps its first longest_record characters
// (the rest is read through and passed over), and a write may not build a longer one. No layout
// of the suite comes near it.
inline constexpr std::size_t longest_record = std::size_t{1} << 20;

// Each appends exactly `w` characters to `out`.
void edit_integer(std::string& out, std::int32_t v, int w, int min_digits = -1);
void edit_fixed(std::string& out, float v, int w, int d, int scale = 0);
void edit_exponent(std::string& out, float v, int w, int d, int scale = 0);
void edit_text(std::string& out, std::string_view item, int w);  // w < 0: the item's own length

// `field` is the columns of the field as they stand (fewer than w when the record ends early;
// the missing columns count as blanks).
Condition read_any_integer(std::string_view field, std::int32_t& v);  // every form, with its conditions
// The common form of an integer field is read inline, since card scans convert several on
// every card; the rest goes to read_any_integer.
inline Condition read_integer(std::string_view field, std::int32_t& v) {
  return read_plain_integer(field, v) ? Condition::none : read_any_integer(field, v);
}
// The form of nearly every real field of a card: blanks, then with no blank among them a sign,
// digits with a point and an exponent of a letter or sign and digits, then blanks; at most
// seven significant digits and a power of ten from -10 to 10. True with its value, the value
// read_any_real gives; false, with v untouched, for any other field.
bool read_compact_real(std::string_view field, int d, float& v);
Condition read_any_real(std::string_view field, int d, float& v);  // every form, with its conditions
inline Condition read_real(std::string_view field, int d, float& v) {
  return read_compact_real(field, d, v) ? Condition::none : read_any_real(field, d, v);
}
void read_text(std::string_view field, int w, std::span<char> item);  // w < 0: the item's length

}  // namespace io
