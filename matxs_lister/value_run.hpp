// A run of values that one MATXS read spreads over several records: a first record holding
// up to a fixed number of values, each further record up to another. The values are read a
// record at a time and handed on as each record arrives, so a count larger than the file can
// hold never sizes a table before its records are there: the read meets the end of the file
// first.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "common/io.hpp"
#include "matxs_lister/matxs_records.hpp"

namespace matxs {

struct RecordForm {
  const io::Layout& first;  // the first record's fields, e.g. (8X,8A8)
  std::size_t first_count;
  const io::Layout& next;   // each further record's fields, e.g. (9A8)
  std::size_t next_count;
  // The layout breaks the record after the first record's fields (8X,8A8/(9A8)): when the
  // values fill the first record exactly, the record after it is read and passed over.
  bool break_after_first;
};

inline io::In values_of(std::span<Name> s) { return io::In::texts(s); }
inline io::In values_of(std::span<std::int32_t> s) { return io::In::integers(s); }
inline io::In values_of(std::span<float> s) { return io::In::reals(s); }

// Reads `count` values (none when zero or less; one record is still read) and calls
// take(std::span<const T>) with the values of each record in order.
template <class T, class Take>
void read_value_run(io::Unit unit, const RecordForm& form, std::int64_t count, Take take) {
  std::vector<T> record(std::max(form.first_count, form.next_count));
  auto read_record = [&](const io::Layout& layout, std::size_t n) {
    std::span<T> values(record.data(), n);
    io::read(unit, layout, {values_of(values)});
    take(std::span<const T>(values));
  };
  auto left = static_cast<std::uint64_t>(std::max<std::int64_t>(count, 0));
  std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(left, form.first_count));
  read_record(form.first, n);
  left -= n;
  if (left == 0) {
    if (form.break_after_first && n == form.first_count) io::read(unit, form.next, {});
    return;
  }
  while (left > 0) {
    n = static_cast<std::size_t>(std::min<std::uint64_t>(left, form.next_count));
    read_record(form.next, n);
    left -= n;
  }
}

// The same, appending the values to a table.
template <class T>
void append_value_run(io::Unit unit, const RecordForm& form, std::int64_t count, std::vector<T>& table) {
  read_value_run<T>(unit, form, count, [&](std::span<const T> values) { table.insert(table.end(), values.begin(), values.end()); });
}

}  // namespace matxs
