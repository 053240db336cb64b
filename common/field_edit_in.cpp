// Input conversion of I, F, E and A fields. Blanks inside a numeric field are ignored wherever
// they stand and an all-blank field reads as zero. Each field is read in one pass, without
// copying it: tape scans convert several fields on every card.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

#include "common/field_edit.hpp"

namespace io {
namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }
char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// The characters of a field other than blanks, one at a time.
class NonBlank {
 public:
  explicit NonBlank(std::string_view field) : p_(field.data()), end_(field.data() + field.size()) { skip(); }
  bool done() const { return p_ == end_; }
  char peek() const { return *p_; }
  void advance() {
    ++p_;
    skip();
  }

 private:
  void skip() {
    while (p_ != end_ && *p_ == ' ') ++p_;
  }
  const char* p_;
  const char* end_;
};

bool special_value(std::string_view field, bool& negative, float& v) {
  char word[9];
  std::size_t n = 0;
  for (NonBlank c(field); !c.done(); c.advance()) {
    if (n == sizeof word) return false;
    word[n++] = upper(c.peek());
  }
  std::string_view w(word, n);
  negative = !w.empty() && w[0] == '-';
  if (!w.empty() && (w[0] == '-' || w[0] == '+')) w.remove_prefix(1);
  if (w == "INF") v = std::numeric_limits<float>::infinity();
  else if (w == "NAN") v = std::numeric_limits<float>::quiet_NaN();
  else return false;
  if (negative) v = -v;
  return true;
}

constexpr float powers_of_ten[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f, 1e6f, 1e7f, 1e8f, 1e9f, 1e10f};

// At most seven significant digits and a power of ten from -10 to 10 are both exact in single
// precision, so one correctly rounded multiplication or division gives the nearest value.
float exact_value(std::int32_t digits, std::int64_t scale) {
  return scale >= 0 ? static_cast<float>(digits) * powers_of_ten[scale] : static_cast<float>(digits) / powers_of_ten[-scale];
}

}  // namespace

bool read_compact_real(std::string_view field, int d, float& v) {
  const char* p = field.data();
  const char* end = p + field.size();
  while (p != end && *p == ' ') ++p;
  while (end != p && end[-1] == ' ') --end;
  bool negative = p != end && *p == '-';
  if (p != end && (*p == '-' || *p == '+')) ++p;
  // The mantissa's digits as one integer: the significant ones are its digits, so at most
  // seven of them is a value below 10^7. Fewer than 19 digits in all fit 64 bits.
  auto take_digits = [&p, end](std::uint64_t& digits) {
    const char* first = p;
    for (unsigned digit; p != end && (digit = static_cast<unsigned char>(*p) - unsigned{'0'}) <= 9; ++p)
      digits = digits * 10 + digit;
    return p - first;
  };
  std::uint64_t digits = 0;
  std::ptrdiff_t count = take_digits(digits);
  std::int64_t scale = -d;
  if (p != end && *p == '.') {
    ++p;
    scale = -take_digits(digits);
    count -= scale;
  }
  if (count == 0 || count > 18 || digits >= 10000000) return false;
  if (p != end) {
    char u = upper(*p);
    if (u == 'E' || u == 'D' || u == 'Q') ++p;
    else if (u != '+' && u != '-') return false;
    bool exponent_negative = p != end && *p == '-';
    if (p != end && (*p == '-' || *p == '+')) ++p;
    if (p == end || end - p > 3) return false;
    std::int64_t exponent = 0;
    for (; p != end; ++p) {
      if (!is_digit(*p)) return false;
      exponent = exponent * 10 + (*p - '0');
    }
    scale += exponent_negative ? -exponent : exponent;
  }
  if (digits > 0 && (scale < -10 || scale > 10)) return false;
  float value = digits > 0 ? exact_value(static_cast<std::int32_t>(digits), scale) : 0.0f;
  v = negative ? -value : value;
  return true;
}

Condition read_any_integer(std::string_view field, std::int32_t& v) {
  bool negative = false, signed_ = false, digits = false, too_large = false;
  std::int64_t magnitude = 0;
  for (NonBlank c(field); !c.done(); c.advance()) {
    char ch = c.peek();
    if (is_digit(ch)) {
      digits = true;
      magnitude = magnitude * 10 + (ch - '0');
      if (magnitude > std::int64_t{1} << 31) {
        too_large = true;
        magnitude = std::int64_t{1} << 31;
      }
    } else if ((ch == '+' || ch == '-') && !signed_ && !digits) {
      signed_ = true;
      negative = ch == '-';
    } else {
      return Condition::malformed;
    }
  }
  std::int64_t value = negative ? -magnitude : magnitude;
  if (too_large || value > std::numeric_limits<std::int32_t>::max()) return Condition::out_of_range;
  v = static_cast<std::int32_t>(value);
  return Condition::none;
}

// Mantissa of at least one digit with an optional point, then an exponent given by E, D or Q
// (either case) with an optional sign and digits (none: exponent 0), or by a sign and digits;
// with no point the last d digits are decimals. A field of blanks, or of a sign alone, is zero.
Condition read_any_real(std::string_view field, int d, float& v) {
  NonBlank c(field);
  bool negative = false;
  if (!c.done() && (c.peek() == '+' || c.peek() == '-')) {
    negative = c.peek() == '-';
    c.advance();
  }
  if (!c.done() && !is_digit(c.peek()) && c.peek() != '.') {
    char u = upper(c.peek());
    if ((u == 'I' || u == 'N') && special_value(field, negative, v)) return Condition::none;
  }

  // Significant digits without leading zeros, and the power of ten of the last one.
  // More digits than any two neighbouring single values need to be told apart are kept; of the
  // rest only whether one is nonzero counts, as a final digit 1.
  constexpr std::size_t kept = 125;
  char digits[kept + 24];
  std::size_t count = 0;
  std::int64_t scale = 0;
  bool point = false, dropped_nonzero = false, mantissa = false;
  for (; !c.done(); c.advance()) {
    char ch = c.peek();
    if (is_digit(ch)) {
      mantissa = true;
      if (count == 0 && ch == '0') {
        if (point) --scale;
      } else if (count < kept) {
        digits[count++] = ch;
        if (point) --scale;
      } else {
        dropped_nonzero = dropped_nonzero || ch != '0';
        if (!point) ++scale;
      }
    } else if (ch == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  if (dropped_nonzero) {
    digits[count++] = '1';
    --scale;
  }
  if (!mantissa && (point || !c.done())) return Condition::malformed;
  if (!point) scale -= d;
  if (!c.done()) {
    char u = upper(c.peek());
    bool letter = u == 'E' || u == 'D' || u == 'Q';
    if (letter) c.advance();
    else if (u != '+' && u != '-') return Condition::malformed;
    bool exponent_negative = false;
    if (!c.done() && (c.peek() == '+' || c.peek() == '-')) {
      exponent_negative = c.peek() == '-';
      c.advance();
    }
    if (!letter && c.done()) return Condition::malformed;
    std::int64_t exponent = 0;
    for (; !c.done(); c.advance()) {
      if (!is_digit(c.peek())) return Condition::malformed;
      exponent = std::min<std::int64_t>(exponent * 10 + (c.peek() - '0'), 1'000'000);
    }
    scale += exponent_negative ? -exponent : exponent;
  }
  float value = 0;
  if (count > 0) {
    std::int64_t magnitude = static_cast<std::int64_t>(count) + scale;  // value >= 10^(magnitude-1)
    if (magnitude > 40) return Condition::out_of_range;
    if (magnitude >= -50) {
      std::int32_t m = 0;
      if (count <= 7 && scale >= -10 && scale <= 10) {
        for (std::size_t i = 0; i < count; ++i) m = m * 10 + (digits[i] - '0');
        value = exact_value(m, scale);
      } else {
        char* end = digits + count;
        *end++ = 'e';
        end = std::to_chars(end, digits + sizeof digits, scale).ptr;
        auto r = std::from_chars(digits, end, value);
        if (r.ec == std::errc::result_out_of_range) {
          if (magnitude > 0) return Condition::out_of_range;
          value = 0;  // below the smallest subnormal
        }
      }
    }
  }
  v = negative ? -value : value;
  return Condition::none;
}

void read_text(std::string_view field, int w, std::span<char> item) {
  std::size_t len = item.size();
  std::size_t width = w < 0 ? len : static_cast<std::size_t>(w);
  // The item takes the rightmost columns of a wide field, all columns of a narrow one; columns
  // past the record's end are blanks.
  std::size_t first = width >= len ? width - len : 0;
  std::size_t take = std::min(len, width);
  std::size_t present = std::min(field.size(), width);
  std::size_t copied = present > first ? std::min(take, present - first) : 0;
  if (copied > 0) std::memcpy(item.data(), field.data() + first, copied);
  std::fill(item.begin() + static_cast<std::ptrdiff_t>(copied), item.end(), ' ');
}

}  // namespace io
