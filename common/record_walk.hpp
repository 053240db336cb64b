// Layout control inside the I/O layer: turns items into records and records into items.
// Where the records go or come from (a channel, a text variable) is the caller's.
#pragma once

#include <span>
#include <string_view>

#include "common/field_edit.hpp"
#include "common/items.hpp"
#include "common/layout.hpp"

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

Condition write_records(const Layout& layout, std::span<const Out> items, RecordSink& sink);
Condition read_records(const Layout& layout, std::span<const In> items, RecordSource& source);

}  // namespace io::detail
