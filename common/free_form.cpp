// Free-form (list-directed) records: text values separated by blanks, tabs, commas or a
// slash, optionally quoted, optionally with a repeat count.
#include <algorithm>
#include <string>

#include "common/channel_table.hpp"

namespace io {
namespace {

using namespace detail;

bool separator(char c) { return c == ' ' || c == '\t' || c == ',' || c == '/'; }
bool blank(char c) { return c == ' ' || c == '\t'; }

// Splits records into values. `line_` is a view of the current record and `at_` the next column to
// look at; load replaces the view, so text that must outlive a record is copied into the caller's
// `value`.
class ValueScanner {
 public:
  explicit ValueScanner(RecordSource& source) : source_(source) {}

  Condition start() { return load(); }

  // Finds the next value; `null` when a comma or an r* stands for it, `end` at a slash.
  enum class Kind { value, null, end };
  Condition next(Kind& kind, std::string& value, long& repeat) {
    repeat = 1;
    // Blank columns and empty records give no value: the scan goes on into the next record until
    // something stands there or the source gives a condition.
    for (;;) {
      while (at_ < line_.size() && blank(line_[at_])) ++at_;
      if (at_ < line_.size()) break;
      if (Condition c = load(); c != Condition::none) return c;
    }
    char c = line_[at_];
    // after_value has already taken the comma behind the previous value, so a comma met here has
    // nothing before it: in A,,B the second one is the null.
    if (c == ',') {
      ++at_;
      kind = Kind::null;
      return Condition::none;
    }
    if (c == '/') {
      kind = Kind::end;
      return Condition::none;
    }
    std::size_t digits = at_;
    while (digits < line_.size() && line_[digits] >= '0' && line_[digits] <= '9') ++digits;
    if (digits > at_ && digits < line_.size() && line_[digits] == '*') {
      // At most nine digits of the count are converted, which keeps stol within a 32-bit long; a
      // count of 0 acts as 1. For 3*A the result is repeat 3 and value A.
      repeat = std::max(1L, std::stol(std::string(line_.substr(at_, std::min<std::size_t>(digits - at_, 9)))));
      at_ = digits + 1;
      if (at_ >= line_.size() || separator(line_[at_])) {
        kind = Kind::null;
        after_value();
        return Condition::none;
      }
      c = line_[at_];
    }
    kind = Kind::value;
    value.clear();
    if (c == '\'' || c == '"') {
      if (Condition q = quoted(c, value); q != Condition::none) return q;
    } else {
      std::size_t end = at_;
      while (end < line_.size() && !separator(line_[end])) ++end;
      value.assign(line_.substr(at_, end - at_));
      at_ = end;
    }
    after_value();
    return Condition::none;
  }

 private:
  Condition load() {
    at_ = 0;
    return source_.next(line_);
  }

  // A doubled mark stands for one, so 'IT''S' gives IT'S. A value still open at the end of a
  // record goes on in the next with nothing inserted between them.
  Condition quoted(char mark, std::string& value) {
    ++at_;
    for (;;) {
      if (at_ >= line_.size()) {
        if (Condition c = load(); c != Condition::none) return c;
        continue;
      }
      char c = line_[at_++];
      if (c != mark) {
        value += c;
      } else if (at_ < line_.size() && line_[at_] == mark) {
        value += mark;
        ++at_;
      } else {
        return Condition::none;
      }
    }
  }

  // Passes over the blanks and the one comma that separate this value from the next.
  void after_value() {
    while (at_ < line_.size() && blank(line_[at_])) ++at_;
    if (at_ < line_.size() && line_[at_] == ',') ++at_;
  }

  RecordSource& source_;
  std::string_view line_;
  std::size_t at_ = 0;
};

void store(const In& item, std::size_t k, const std::string& value) {
  std::span<char> text = item.text(k);
  std::size_t n = std::min(value.size(), text.size());
  std::fill(std::copy_n(value.begin(), n, text.begin()), text.end(), ' ');
}

// `kind`, `value` and `repeat` outlive one element and one item, so 3*A can fill the last element
// of an array and two scalars after it. Nulls, and everything after a slash, leave the caller's
// variables unchanged.
Condition read_values(std::span<const In> items, RecordSource& source) {
  ValueScanner scanner(source);
  if (Condition c = scanner.start(); c != Condition::none) return c;
  std::string value;
  long repeat = 0;
  ValueScanner::Kind kind = ValueScanner::Kind::value;
  for (const In& item : items) {
    for (std::size_t k = 0; k < item.count(); ++k) {
      if (repeat == 0) {
        if (Condition c = scanner.next(kind, value, repeat); c != Condition::none) return c;
      }
      if (kind == ValueScanner::Kind::end) return Condition::none;
      if (kind == ValueScanner::Kind::value) store(item, k, value);
      --repeat;
    }
  }
  return Condition::none;
}

}  // namespace

Outcome read_free(Unit unit, std::span<const In> items, unsigned branches) {
  return settle(read_values(items, source_for(unit)), unit, branches);
}

// Texts are joined at their full length with no separator: AB and CD make one run ABCD after the
// leading blank, which read_free would take as a single value.
void write_free(Unit unit, std::span<const Out> items) {
  std::string record = " ";
  for (const Out& item : items)
    for (std::size_t k = 0; k < item.count(); ++k) record += item.text(k);
  if (Condition c = sink_for(unit).put(record); c != Condition::none) report(c, unit);
}

}  // namespace io
