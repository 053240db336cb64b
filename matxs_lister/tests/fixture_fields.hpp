// Field builders for the small MATXS files the tests write: names left-aligned in 8
// columns, integers right-aligned in 6, one record per call.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace pirlan_test {

inline std::string a8(std::initializer_list<std::string_view> names) {
  std::string r;
  for (std::string_view n : names) r += std::string(n) + std::string(8 - n.size(), ' ');
  return r;
}

inline std::string i6(std::initializer_list<std::int64_t> values) {
  std::string r;
  for (std::int64_t v : values) {
    std::string s = std::to_string(v);
    r += std::string(s.size() < 6 ? 6 - s.size() : 0, ' ') + s;
  }
  return r;
}

// A text padded with blanks to n columns.
inline std::string pad(std::string_view text, std::size_t n) {
  return std::string(text) + std::string(n > text.size() ? n - text.size() : 0, ' ');
}

}  // namespace pirlan_test
