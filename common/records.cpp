// Reads and writes by layout on channels and on text variables.
#include <algorithm>

#include "common/channel_table.hpp"

namespace io {
namespace {

using namespace detail;

// A text variable as the one record of an internal write.
class VariableSink final : public RecordSink {
 public:
  explicit VariableSink(std::span<char> record) : record_(record) {}
  Condition put(std::string_view r) override {
    // Both refusals come before the copy, so a second record or one that is too long leaves the
    // variable as it was.
    if (used_ || r.size() > record_.size()) return Condition::overflow;
    used_ = true;
    // The fill starts where the copy stopped: a five-character variable given "abc" ends as "abc"
    // and two blanks, and an empty record blanks it all.
    std::fill(std::copy(r.begin(), r.end(), record_.begin()), record_.end(), ' ');
    return Condition::none;
  }

 private:
  std::span<char> record_;
  bool used_ = false;
};

class VariableSource final : public RecordSource {
 public:
  explicit VariableSource(std::string_view record) : record_(record) {}
  Condition next(std::string_view& r) override {
    // A layout that needs a second record gets end_of_file, as it would on a file of one line.
    if (used_) return Condition::end_of_file;
    used_ = true;
    r = record_;
    return Condition::none;
  }

 private:
  std::string_view record_;
  bool used_ = false;
};

}  // namespace

namespace detail {

Condition next_record(Unit unit, std::string_view& record) {
  return reading(unit, [&](auto& source) { return source.next(record); });
}

}  // namespace detail

Outcome read(Unit unit, const Layout& layout, std::span<const In> items, unsigned branches) {
  Condition c = reading(unit, [&](auto& source) { return read_records(layout, items, source); });
  // With a condition set, settle returns only if branches holds the matching branch; otherwise
  // report ends the run with the diagnostic.
  return c == Condition::none ? Outcome::ok : settle(c, unit, branches);
}

void write(Unit unit, const Layout& layout, std::span<const Out> items) {
  Condition c = writing(unit, [&](auto& sink) { return write_records(layout, items, sink); });
  // A write has no branches to offer, so any condition ends the run through report.
  if (c != Condition::none) report(c, unit);
}

Outcome read_internal(std::string_view record, const Layout& layout, std::span<const In> items, unsigned branches) {
  VariableSource source(record);
  return settle(read_records(layout, items, source), internal_record, branches);
}

void write_internal(std::span<char> record, const Layout& layout, std::span<const Out> items) {
  VariableSink sink(record);
  if (Condition c = write_records(layout, items, sink); c != Condition::none) report(c, internal_record);
}

}  // namespace io
