// Input conversion of I, F, E and A fields. Blanks inside a numeric field are ignored wherever
// they stand and an all-blank field reads as zero.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "common/field_edit.hpp"

namespace io {
namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }
char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// The field without its blanks, in a buffer that holds short fields without allocating.
class Squeezed {
 public:
  explicit Squeezed(std::string_view field) {
    if (field.size() > sizeof small_) {
      large_.reserve(field.size());
      for (char c : field)
        if (c != ' ') large_ += c;
      view_ = large_;
    } else {
      std::size_t n = 0;
      for (char c : field)
        if (c != ' ') small_[n++] = c;
      view_ = {small_, n};
    }
  }
  std::string_view view() const { return view_; }

 private:
  char small_[64];
  std::string large_;
  std::string_view view_;
};

bool equals_ignoring_case(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return upper(x) == upper(y); });
}

}  // namespace

Condition read_integer(std::string_view field, std::int32_t& v) {
  Squeezed sq(field);
  std::string_view s = sq.view();
  std::size_t i = 0;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  std::int64_t magnitude = 0;
  for (; i < s.size(); ++i) {
    if (!is_digit(s[i])) return Condition::malformed;
    magnitude = magnitude * 10 + (s[i] - '0');
    if (magnitude > std::int64_t{1} << 31) {
      // Keep reading for a malformed character, which is the condition that field reports.
      for (++i; i < s.size(); ++i)
        if (!is_digit(s[i])) return Condition::malformed;
      return Condition::out_of_range;
    }
  }
  std::int64_t value = negative ? -magnitude : magnitude;
  if (value > std::numeric_limits<std::int32_t>::max()) return Condition::out_of_range;
  v = static_cast<std::int32_t>(value);
  return Condition::none;
}

// Mantissa with an optional point, then an exponent given by E, D or Q (either case) with an
// optional sign, or by a bare sign; with no point the last d digits are decimals.
Condition read_real(std::string_view field, int d, float& v) {
  Squeezed sq(field);
  std::string_view s = sq.view();
  std::size_t i = 0;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  std::string_view rest = s.substr(i);
  if (equals_ignoring_case(rest, "INF") || equals_ignoring_case(rest, "INFINITY")) {
    v = negative ? -std::numeric_limits<float>::infinity() : std::numeric_limits<float>::infinity();
    return Condition::none;
  }
  if (equals_ignoring_case(rest, "NAN")) {
    v = negative ? -std::numeric_limits<float>::quiet_NaN() : std::numeric_limits<float>::quiet_NaN();
    return Condition::none;
  }

  // Significant digits without leading zeros, and the power of ten of the last one.
  std::string digits;
  std::int64_t scale = 0;
  bool point = false;
  for (; i < s.size(); ++i) {
    char c = s[i];
    if (is_digit(c)) {
      if (!digits.empty() || c != '0') digits += c;
      if (point) --scale;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  if (!point) scale -= d;
  if (i < s.size()) {
    char c = upper(s[i]);
    if (c == 'E' || c == 'D' || c == 'Q') ++i;
    else if (c != '+' && c != '-') return Condition::malformed;
    bool exponent_negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) exponent_negative = s[i++] == '-';
    std::int64_t exponent = 0;
    for (; i < s.size(); ++i) {
      if (!is_digit(s[i])) return Condition::malformed;
      exponent = std::min<std::int64_t>(exponent * 10 + (s[i] - '0'), 1'000'000);
    }
    scale += exponent_negative ? -exponent : exponent;
  }
  if (digits.empty()) {
    v = negative ? -0.0f : 0.0f;
    return Condition::none;
  }
  // Values far outside single range are decided without a conversion.
  std::int64_t magnitude = static_cast<std::int64_t>(digits.size()) + scale;  // 10^(magnitude-1) <= value
  if (magnitude > 40) return Condition::out_of_range;
  if (magnitude < -50) {
    v = negative ? -0.0f : 0.0f;
    return Condition::none;
  }
  digits += 'e';
  digits += std::to_string(scale);
  float value = 0;
  auto r = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (r.ec == std::errc::result_out_of_range) {
    if (magnitude > 0) return Condition::out_of_range;
    value = 0;  // below the smallest subnormal
  }
  v = negative ? -value : value;
  return Condition::none;
}

void read_text(std::string_view field, int w, std::span<char> item) {
  std::size_t len = item.size();
  std::size_t width = w < 0 ? len : static_cast<std::size_t>(w);
  field = field.substr(0, std::min(field.size(), width));
  // Column c of the field (from 0) is field[c], or a blank past the record's end.
  std::size_t first = width >= len ? width - len : 0;
  std::size_t take = std::min(len, width);
  for (std::size_t k = 0; k < take; ++k) {
    std::size_t c = first + k;
    item[k] = c < field.size() ? field[c] : ' ';
  }
  std::fill(item.begin() + static_cast<std::ptrdiff_t>(take), item.end(), ' ');
}

}  // namespace io
