// Field conversions on arbitrary input: numeric and text fields read from the bytes, and every
// output edit of a value taken from them, which must fill exactly its width. A real that the
// compact form's reader takes must be the one the reader of every form gives.
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "common/field_edit.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 6) return 0;
  int w = data[0] % 40 + 1;
  int d = data[1] % 12;
  int scale = data[2] % 3 - 1;
  float bits;
  std::memcpy(&bits, data + 2, sizeof bits);
  std::string_view field(reinterpret_cast<const char*>(data + 6), size - 6);

  std::int32_t i = 0;
  float r = 0;
  io::read_integer(field, i);
  io::read_real(field, d % 3, r);
  float compact = 0, any = 0;
  if (io::read_compact_real(field, d % 3, compact) &&
      (io::read_any_real(field, d % 3, any) != io::Condition::none || std::bit_cast<std::uint32_t>(compact) != std::bit_cast<std::uint32_t>(any)))
    __builtin_trap();
  char text[16];
  io::read_text(field, w, text);

  for (float v : {bits, r, static_cast<float>(i)}) {
    std::string out;
    io::edit_fixed(out, v, w, d, scale);
    io::edit_exponent(out, v, w, d, scale);
    io::edit_integer(out, i, w, d);
    io::edit_text(out, field, w);
    if (out.size() != static_cast<std::size_t>(4 * w)) __builtin_trap();
  }
  return 0;
}
