// Reads by the plan of a flat layout: the fields of a record in order, each converted by the
// routine chosen for its kind and width when the layout was parsed, without the layout walk.
#pragma once

#include <algorithm>
#include <cstring>
#include <span>
#include <string_view>
#include <utility>

#include "common/layout.hpp"

namespace io::detail {

// Columns [column, column + width) of a record, cut at its end; the columns missing from a
// record that ends early count as blanks.
inline std::string_view columns_of(std::string_view record, std::size_t column, std::size_t width) {
  return column < record.size() ? record.substr(column, width) : std::string_view{};
}

// One field at its place in a record, into a variable of the field's kind.
inline Condition read_at(std::string_view record, const Field& field, std::int32_t& v) {
  if (field.plain_integer != nullptr && record.size() >= field.column + field.width) [[likely]] {
    const char* columns = record.data() + field.column;
    return field.plain_integer(columns, v) ? Condition::none : read_any_integer({columns, field.width}, v);
  }
  return read_integer(columns_of(record, field.column, field.width), v);
}
inline Condition read_at(std::string_view record, const Field& field, float& v) {
  return read_real(columns_of(record, field.column, field.width), field.digits, v);
}
// Copies and blank fills of a size known where the statement is written, as moves of 16 bytes:
// left to memcpy and memset, the compiler makes string instructions of them where it takes the
// code for code run once, as in a main routine.
template <std::size_t N>
[[gnu::always_inline]] inline void copy_fixed(char* to, const char* from) {
  [&]<std::size_t... I>(std::index_sequence<I...>) {
    (std::memcpy(to + 16 * I, from + 16 * I, 16), ...);
  }(std::make_index_sequence<N / 16>());
  std::memcpy(to + N / 16 * 16, from + N / 16 * 16, N % 16);
}
template <std::size_t N>
[[gnu::always_inline]] inline void fill_blanks(char* to) {
  static constexpr char blanks[] = "                ";
  [&]<std::size_t... I>(std::index_sequence<I...>) {
    (std::memcpy(to + 16 * I, blanks, 16), ...);
  }(std::make_index_sequence<N / 16>());
  std::memcpy(to + N / 16 * 16, blanks, N % 16);
}

// A text as long as its field is a copy of the columns, with blanks for those past the
// record's end; with the length known where the statement is written (a Text<N>), a copy and
// a fill of a fixed size.
template <std::size_t N = std::dynamic_extent>
[[gnu::always_inline]] inline Condition read_at(std::string_view record, const Field& field, std::span<char, N> text) {
  if (text.size() != field.width) [[unlikely]] {
    read_text(columns_of(record, field.column, field.width), static_cast<int>(field.width), text);
  } else if (record.size() >= field.column + field.width) [[likely]] {
    if constexpr (N == std::dynamic_extent) std::memcpy(text.data(), record.data() + field.column, text.size());
    else copy_fixed<N>(text.data(), record.data() + field.column);
  } else {
    if constexpr (N == std::dynamic_extent) std::memset(text.data(), ' ', text.size());
    else fill_blanks<N>(text.data());
    if (record.size() > field.column) std::memcpy(text.data(), record.data() + field.column, record.size() - field.column);
  }
  return Condition::none;
}

// The routine of a field of the kind for an In item: the field's conversion, or the malformed
// condition when the item is of another kind.
FieldReader field_reader(Descriptor::Kind kind);

// Items from the first field at `field` on, and on from the first field of the next record
// while items remain.
template <class Source>
[[gnu::noinline]] Condition read_rest_by_plan(std::span<const Field> plan, const Field* field, std::span<const In> items,
                                              std::string_view record, Source& source) {
  const Field* const end = plan.data() + plan.size();
  for (const In& item : items) {
    for (std::size_t k = 0, n = item.count(); k < n; ++k, ++field) {
      if (field == end) {
        if (Condition c = source.next(record); c != Condition::none) return c;
        field = plan.data();
      }
      if (Condition c = field->read(record, *field, item, k); c != Condition::none) return c;
    }
  }
  return Condition::none;
}

// The same items, records and condition as the layout walk over the same fields: the fields
// in order, and on from the first field of the next record while items remain. `Source` has
// the `next` of a RecordSource; a file channel's is reached without a virtual call.
template <class Source>
Condition read_by_plan(std::span<const Field> plan, std::span<const In> items, Source& source) {
  std::string_view record;
  if (Condition c = source.next(record); c != Condition::none) return c;
  // Scalar items, one to a field, as in nearly every statement: one pass over both lists.
  std::size_t i = 0;
  for (std::size_t n = std::min(items.size(), plan.size()); i < n && items[i].count() == 1; ++i)
    if (Condition c = plan[i].read(record, plan[i], items[i], 0); c != Condition::none) return c;
  if (i == items.size()) return Condition::none;
  return read_rest_by_plan(plan, plan.data() + i, items.subspan(i), record, source);
}

}  // namespace io::detail
