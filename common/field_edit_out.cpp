// Output editing of I, F, E and A fields.
//
// Reals are converted from their exact decimal expansion (a single-precision value has at most
// 112 significant decimal digits), so rounding half away from zero is decided on the value as
// stored, never on an intermediate binary approximation.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

#include "common/field_edit.hpp"

namespace io {
namespace {

constexpr int max_significant = 9;

void asterisks(std::string& out, int w) { out.append(static_cast<std::size_t>(std::max(w, 0)), '*'); }

void right_aligned(std::string& out, std::string_view text, int w) {
  out.append(static_cast<std::size_t>(w) - text.size(), ' ');
  out.append(text);
}

// |v| = 0.d1 d2 d3 ... x 10^point, d1 nonzero (or no digits at all for zero).
struct Decimal {
  char digits[130];
  int count = 0;
  int point = 0;
};

Decimal exact_decimal(float v) {
  Decimal x;
  if (v == 0) return x;
  char buf[160];
  auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(static_cast<double>(v)), std::chars_format::scientific, 120);
  // buf: d.ddd...e±xx
  const char* e = std::find(buf, r.ptr, 'e');
  x.digits[x.count++] = buf[0];
  for (const char* p = buf + 2; p < e; ++p) x.digits[x.count++] = *p;
  while (x.count > 1 && x.digits[x.count - 1] == '0') --x.count;
  int exponent = 0;
  std::from_chars(e + (e[1] == '+' ? 2 : 1), r.ptr, exponent);
  x.point = exponent + 1;
  return x;
}

// Rounds x to n significant digits (n may be zero or negative: then everything rounds to 0 or
// to one unit of the n-th position), half away from zero; at most nine digits are kept and the
// positions after them read as zeros.
Decimal round_to(const Decimal& x, int n) {
  Decimal r;
  r.point = x.point;
  if (x.count == 0 || n < 0) return Decimal{};
  int keep = std::min(n, max_significant);
  bool up = keep < x.count && x.digits[keep] >= '5';
  if (keep == 0) {
    if (!up) return Decimal{};
    r.digits[0] = '1';
    r.count = 1;
    r.point = x.point + 1;
    return r;
  }
  r.count = std::min(keep, x.count);
  std::copy_n(x.digits, r.count, r.digits);
  if (up) {
    int i = r.count = keep;
    std::fill(r.digits + std::min(keep, x.count), r.digits + keep, '0');
    while (i > 0 && r.digits[i - 1] == '9') r.digits[--i] = '0';
    if (i == 0) {
      r.digits[0] = '1';
      r.point += 1;
    } else {
      ++r.digits[i - 1];
    }
  }
  while (r.count > 0 && r.digits[r.count - 1] == '0') --r.count;
  return r;
}

// The digit of 10^p in x (p = point - 1 is the first digit).
char digit_at(const Decimal& x, int p) {
  int i = x.point - 1 - p;
  return i >= 0 && i < x.count ? x.digits[i] : '0';
}

bool special(std::string& out, float v, int w) {
  if (std::isfinite(v)) return false;
  std::string_view text = std::isnan(v) ? (std::signbit(v) ? "-NaN" : "NaN") : (std::signbit(v) ? "-Inf" : "Inf");
  if (static_cast<int>(text.size()) > w) {
    asterisks(out, w);
  } else {
    out.append(text);
    out.append(static_cast<std::size_t>(w) - text.size(), ' ');
  }
  return true;
}

}  // namespace

void edit_integer(std::string& out, std::int32_t v, int w, int min_digits) {
  char buf[24];
  char* p = buf;
  std::int64_t magnitude = std::abs(static_cast<std::int64_t>(v));
  char digits[16];
  auto r = std::to_chars(digits, digits + sizeof digits, magnitude);
  int n = static_cast<int>(r.ptr - digits);
  if (v < 0) *p++ = '-';
  for (int i = n; i < min_digits && p < buf + 12; ++i) *p++ = '0';
  p = std::copy(digits, r.ptr, p);
  std::string_view text(buf, static_cast<std::size_t>(p - buf));
  if (min_digits > 12 || static_cast<int>(text.size()) > w) return asterisks(out, w);
  right_aligned(out, text, w);
}

void edit_fixed(std::string& out, float v, int w, int d, int scale) {
  if (special(out, v, w)) return;
  Decimal x = exact_decimal(v);
  x.point += x.count > 0 ? scale : 0;
  Decimal r = round_to(x, x.point + d);
  std::string text;
  if (r.count > 0 && std::signbit(v)) text += '-';
  bool below_one = r.point <= 0;
  if (below_one) text += '0';
  for (int p = r.point - 1; p >= 0; --p) text += digit_at(r, p);
  text += '.';
  for (int p = -1; p >= -d; --p) text += digit_at(r, p);
  if (static_cast<int>(text.size()) > w && below_one) text.erase(text.size() - static_cast<std::size_t>(d) - 2, 1);
  if (static_cast<int>(text.size()) > w) return asterisks(out, w);
  right_aligned(out, text, w);
}

// Under scale k the mantissa has k digits before the point (k > 0) or -k zeros after it
// (k <= 0), d digits after the point in all.
void edit_exponent(std::string& out, float v, int w, int d, int scale) {
  if (special(out, v, w)) return;
  Decimal x = exact_decimal(v);
  int significant = scale > 0 ? d + 1 : d + scale;
  if (scale <= -d || scale >= d + 2) return asterisks(out, w);
  Decimal r = round_to(x, significant);
  int exponent = r.count == 0 ? 0 : r.point - scale;
  std::string text;
  if (r.count > 0 && std::signbit(v)) text += '-';
  std::size_t zero_at = std::string::npos;
  if (scale > 0) {
    for (int i = 0; i < scale; ++i) text += i < r.count ? r.digits[i] : '0';
    text += '.';
    for (int i = scale; i < significant; ++i) text += i < r.count ? r.digits[i] : '0';
  } else {
    zero_at = text.size();
    text += "0.";
    text.append(static_cast<std::size_t>(-scale), '0');
    for (int i = 0; i < significant; ++i) text += i < r.count ? r.digits[i] : '0';
  }
  int magnitude = std::abs(exponent);
  if (magnitude > 999) return asterisks(out, w);
  char tail[5];
  if (magnitude <= 99) {
    tail[0] = 'E';
    tail[1] = exponent < 0 ? '-' : '+';
    tail[2] = static_cast<char>('0' + magnitude / 10);
    tail[3] = static_cast<char>('0' + magnitude % 10);
  } else {
    tail[0] = exponent < 0 ? '-' : '+';
    tail[1] = static_cast<char>('0' + magnitude / 100);
    tail[2] = static_cast<char>('0' + magnitude / 10 % 10);
    tail[3] = static_cast<char>('0' + magnitude % 10);
  }
  text.append(tail, 4);
  if (static_cast<int>(text.size()) > w && zero_at != std::string::npos) text.erase(zero_at, 1);
  if (static_cast<int>(text.size()) > w) return asterisks(out, w);
  right_aligned(out, text, w);
}

void edit_text(std::string& out, std::string_view item, int w) {
  if (w < 0) {
    out.append(item);
  } else if (item.size() >= static_cast<std::size_t>(w)) {
    out.append(item.substr(0, static_cast<std::size_t>(w)));
  } else {
    right_aligned(out, item, w);
  }
}

}  // namespace io
