// The walk through a layout for one read or write: data descriptors take items in order, a
// closing parenthesis with items left ends the record and resumes at the last top-level
// group, and after the last item the walk goes on to the next data descriptor.
#include <string>

#include "common/record_walk.hpp"

namespace io::detail {
namespace {

using Kind = Descriptor::Kind;

// Steps through the elements of the items in order, passing over arrays without elements.
template <class Item>
class Cursor {
 public:
  explicit Cursor(std::span<const Item> items) : items_(items) { pass_empty(); }
  bool done() const { return item_ == items_.size(); }
  const Item& item() const { return items_[item_]; }
  std::size_t element() const { return element_; }
  void advance() {
    ++taken_;
    if (++element_ == items_[item_].count()) {
      ++item_;
      element_ = 0;
      pass_empty();
    }
  }
  std::size_t taken() const { return taken_; }

 private:
  void pass_empty() {
    while (item_ < items_.size() && items_[item_].count() == 0) ++item_;
  }
  std::span<const Item> items_;
  std::size_t item_ = 0;
  std::size_t element_ = 0;
  std::size_t taken_ = 0;
};

enum class Walk { go_on, items_done, failed };

// The walk shared by reads and writes. `Edit` supplies what a statement does at each step:
// field(d) for a data descriptor, record_break() for a '/' and for the end of the layout while
// items remain, and skip, scale and literal for the descriptors that take no item.
template <class Edit, class Item>
class LayoutWalk {
 public:
  LayoutWalk(const Layout& layout, std::span<const Item> items) : layout_(layout), d_(layout.descriptors()), cursor_(items) {}

  // The walk from the start, and again from the restart point for as long as items remain.
  Walk run() {
    Walk w = walk(0, d_.size());
    while (w == Walk::go_on && !cursor_.done()) {
      std::size_t before = cursor_.taken();
      if (!edit().record_break()) return Walk::failed;
      w = walk(layout_.restart(), d_.size());
      if (w == Walk::go_on && cursor_.taken() == before) break;  // a layout that takes no items
    }
    return w;
  }

 protected:
  const Layout& layout_;
  const std::vector<Descriptor>& d_;
  Cursor<Item> cursor_;

 private:
  Edit& edit() { return static_cast<Edit&>(*this); }

  Walk walk(std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to; ++i) {
      const Descriptor& d = d_[i];
      switch (d.kind) {
        case Kind::group:
          for (int r = 0; r < d.repeat; ++r) {
            Walk w = walk(i + 1, d.end);
            if (w != Walk::go_on) return w;
          }
          i = d.end - 1;
          break;
        case Kind::skip:
          edit().skip(d);
          break;
        case Kind::scale:
          edit().scale(d);
          break;
        case Kind::slash:
          if (!edit().record_break()) return Walk::failed;
          break;
        case Kind::literal:
          if (!edit().literal(d)) return Walk::failed;
          break;
        default:
          for (int r = 0; r < d.repeat; ++r) {
            if (cursor_.done()) return Walk::items_done;
            if (!edit().field(d, cursor_.item(), cursor_.element())) return Walk::failed;
            cursor_.advance();
          }
      }
    }
    return Walk::go_on;
  }
};

class Writer final : public LayoutWalk<Writer, Out> {
 public:
  Writer(const Layout& layout, std::span<const Out> items, RecordSink& sink) : LayoutWalk(layout, items), sink_(sink) {
    record_.clear();
  }

  Condition run() {
    if (LayoutWalk::run() == Walk::failed) return condition_;
    record_break();
    return condition_;
  }

  bool field(const Descriptor& d, const Out& item, std::size_t k) {
    int w = d.width;
    if (!fits(w < 0 && item.kind() == ItemKind::text ? item.text(k).size() : static_cast<std::size_t>(std::max(w, 1)))) return false;
    place();
    bool matches = item.kind() == item_kind_of(d.kind);
    if (matches) {
      switch (d.kind) {
        case Kind::integer:
          edit_integer(record_, item.integer(k), w, d.digits);
          break;
        case Kind::fixed:
          edit_fixed(record_, item.real(k), w, d.digits, scale_);
          break;
        case Kind::exponent:
          edit_exponent(record_, item.real(k), w, d.digits, scale_);
          break;
        default:
          edit_text(record_, item.text(k), w);
      }
    }
    if (!matches) record_.append(static_cast<std::size_t>(w < 0 ? 1 : w), '*');
    column_ = record_.size();
    return true;
  }

  // The record is complete: it ends at its last written column.
  bool record_break() {
    condition_ = sink_.put(record_);
    record_.clear();
    column_ = 0;
    return condition_ == Condition::none;
  }

  void skip(const Descriptor& d) { column_ += static_cast<std::size_t>(d.count); }
  void scale(const Descriptor& d) { scale_ = d.count; }
  bool literal(const Descriptor& d) {
    if (!fits(d.literal.size())) return false;
    place();
    record_ += d.literal;
    column_ = record_.size();
    return true;
  }

 private:
  // A field of `width` columns at the current position stays within the longest record.
  bool fits(std::size_t width) {
    if (column_ + width <= longest_record) return true;
    condition_ = Condition::too_long;
    return false;
  }

  // Columns passed over before a field hold blanks.
  void place() {
    if (record_.size() < column_) record_.resize(column_, ' ');
  }

  RecordSink& sink_;
  static inline std::string record_;  // reused from write to write
  std::size_t column_ = 0;
  int scale_ = 0;
  Condition condition_ = Condition::none;
};

// One input field in its columns, or the malformed condition when the field's kind is not the
// item's.
Condition read_field(Descriptor::Kind kind, int width, int digits, std::string_view columns, const In& item, std::size_t k) {
  if (item.kind() != item_kind_of(kind)) return Condition::malformed;
  switch (item.kind()) {
    case ItemKind::integer:
      return read_integer(columns, item.integer(k));
    case ItemKind::real:
      return read_real(columns, digits, item.real(k));
    case ItemKind::text:
      read_text(columns, width, item.text(k));
  }
  return Condition::none;
}

class Reader final : public LayoutWalk<Reader, In> {
 public:
  Reader(const Layout& layout, std::span<const In> items, RecordSource& source) : LayoutWalk(layout, items), source_(source) {}

  Condition run() {
    if (!record_break()) return condition_;
    return LayoutWalk::run() == Walk::failed ? condition_ : Condition::none;
  }

  bool field(const Descriptor& d, const In& item, std::size_t k) {
    std::size_t w = d.width >= 0 ? static_cast<std::size_t>(d.width) : item.kind() == ItemKind::text ? item.text(k).size() : 0;
    condition_ = read_field(d.kind, d.width, d.digits, columns_of(record_, column_, w), item, k);
    column_ += w;
    return condition_ == Condition::none;
  }

  // The rest of the record is passed over and the next one read.
  bool record_break() {
    condition_ = source_.next(record_);
    column_ = 0;
    return condition_ == Condition::none;
  }

  void skip(const Descriptor& d) { column_ += static_cast<std::size_t>(d.count); }
  void scale(const Descriptor&) {}
  bool literal(const Descriptor&) { return true; }

 private:
  RecordSource& source_;
  std::string_view record_;
  std::size_t column_ = 0;
  Condition condition_ = Condition::none;
};

}  // namespace

Condition write_by_walk(const Layout& layout, std::span<const Out> items, RecordSink& sink) {
  return Writer(layout, items, sink).run();
}

Condition read_by_walk(const Layout& layout, std::span<const In> items, RecordSource& source) {
  return Reader(layout, items, source).run();
}

}  // namespace io::detail
