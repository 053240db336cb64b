// Layout control inside the I/O layer: turns items into records and records into items.
// Where the records go or come from (a channel, a text variable) is the caller's.
#pragma once

#include <span>
#include <string_view>

#include "common/field_edit.hpp"
#include "common/items.hpp"
#include "common/layout.hpp"
#include "common/read_plan.hpp"

namespace io::detail {

class RecordSink {
 public:
  virtual Condition put(std::string_view record) = 0;

 protected:
  ~RecordSink() = default;
};

class RecordSource {
 public:
  // The next record, valid until the following call; end_of_file when none is left.
  virtual Condition next(std::string_view& record) = 0;

 protected:
  ~RecordSource() = default;
};

Condition write_by_walk(const Layout& layout, std::span<const Out> items, RecordSink& sink);
// A layout of one text field written with one text item as wide as the field, or with a field
// without a width, the most frequent write of the suite's line copies: the item is the record.
template <class Sink>
Condition write_records(const Layout& layout, std::span<const Out> items, Sink& sink) {
  if (layout.single_text() && items.size() == 1 && items[0].kind() == ItemKind::text && items[0].count() == 1) {
    std::string_view text = items[0].text(0);
    int w = layout.descriptors()[0].width;
    if ((w < 0 || static_cast<std::size_t>(w) == text.size()) && text.size() <= longest_record) return sink.put(text);
  }
  return write_by_walk(layout, items, sink);
}

Condition read_by_walk(const Layout& layout, std::span<const In> items, RecordSource& source);
template <class Source>
Condition read_records(const Layout& layout, std::span<const In> items, Source& source) {
  return layout.plan().empty() ? read_by_walk(layout, items, source) : read_by_plan(layout.plan(), items, source);
}

}  // namespace io::detail
