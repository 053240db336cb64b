// The common form of an integer field, read inline by io::read_integer.
#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

namespace io {

// The common form: blanks, an optional sign, at most nine digits, blanks. Fields are often
// mostly blank (I11 holding 0), so blanks are passed over eight at a time.
inline bool read_plain_integer(std::string_view field, std::int32_t& v) {
  const char* p = field.data();
  const char* end = p + field.size();
  constexpr std::uint64_t eight_blanks = 0x2020202020202020;
  for (std::uint64_t word; end - p >= 8; p += 8) {
    std::memcpy(&word, p, sizeof word);
    if (word != eight_blanks) break;
  }
  while (p != end && *p == ' ') ++p;
  while (end != p && end[-1] == ' ') --end;
  bool negative = p != end && *p == '-';
  if (p != end && (*p == '-' || *p == '+')) ++p;
  if (end - p > 9) return false;
  std::int32_t magnitude = 0;
  for (; p != end; ++p) {
    unsigned digit = static_cast<unsigned char>(*p) - unsigned{'0'};
    if (digit > 9) return false;
    magnitude = magnitude * 10 + static_cast<std::int32_t>(digit);
  }
  v = negative ? -magnitude : magnitude;
  return true;
}

}  // namespace io
