#include "common/read_plan.hpp"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

#include "common/record_walk.hpp"

namespace io::detail {
namespace {

// An integer field that the record's end cuts short, or one wider than the common form's
// readers. Kept out of line, as is the reader of every form, so that the routines of the
// common form need no registers saved.
[[gnu::noinline]] Condition read_integer_columns(std::string_view record, const Field& field, std::int32_t& v) {
  return read_integer(columns_of(record, field.column, field.width), v);
}

template <std::size_t W>
Condition read_integer_field(std::string_view record, const Field& field, const In& item, std::size_t k) {
  if (item.kind() != ItemKind::integer) return Condition::malformed;
  std::int32_t& v = item.integer(k);
  if (record.size() < field.column + W) return read_integer_columns(record, field, v);
  const char* columns = record.data() + field.column;
  return read_plain_integer<W>(columns, v) ? Condition::none : read_any_integer({columns, W}, v);
}

Condition read_wide_integer_field(std::string_view record, const Field& field, const In& item, std::size_t k) {
  if (item.kind() != ItemKind::integer) return Condition::malformed;
  return read_integer_columns(record, field, item.integer(k));
}

Condition read_real_field(std::string_view record, const Field& field, const In& item, std::size_t k) {
  if (item.kind() != ItemKind::real) return Condition::malformed;
  return read_real(columns_of(record, field.column, field.width), field.digits, item.real(k));
}

// A text item of another length than its field's, or a field that the record's end cuts short.
[[gnu::noinline]] void read_text_columns(std::string_view record, const Field& field, std::span<char> text) {
  if (text.size() != field.width) return read_text(columns_of(record, field.column, field.width), static_cast<int>(field.width), text);
  std::size_t present = record.size() > field.column ? record.size() - field.column : 0;
  if (present > 0) std::memcpy(text.data(), record.data() + field.column, present);
  std::memset(text.data() + present, ' ', field.width - present);
}

// A text item as long as its field, within the record, is a copy of the columns.
Condition read_text_field(std::string_view record, const Field& field, const In& item, std::size_t k) {
  if (item.kind() != ItemKind::text) return Condition::malformed;
  std::span<char> text = item.text(k);
  if (text.size() == field.width && record.size() >= field.column + field.width)
    std::memcpy(text.data(), record.data() + field.column, field.width);
  else
    read_text_columns(record, field, text);
  return Condition::none;
}

// The routine of an integer field of width w is integer_readers[w - 1].
constexpr auto integer_readers = []<std::size_t... W>(std::index_sequence<W...>) {
  return std::array<FieldReader, sizeof...(W)>{&read_integer_field<W + 1>...};
}(std::make_index_sequence<widest_plain_integer>());

}  // namespace

FieldReader field_reader(Descriptor::Kind kind, std::size_t width) {
  switch (kind) {
    case Descriptor::Kind::integer:
      return width <= integer_readers.size() ? integer_readers[width - 1] : &read_wide_integer_field;
    case Descriptor::Kind::text:
      return &read_text_field;
    default:
      return &read_real_field;
  }
}

}  // namespace io::detail
