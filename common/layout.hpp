// Record layouts: a parenthesised list of field descriptors, parsed once into a flat list.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/field_edit.hpp"
#include "common/items.hpp"

namespace io {

struct Descriptor {
  enum class Kind : std::uint8_t {
    integer,   // Iw, Iw.m
    fixed,     // Fw.d
    exponent,  // Ew.d
    text,      // Aw, A
    skip,      // nX
    scale,     // kP
    slash,     // /
    literal,   // 'text'
    group,     // n( ... )
  };
  Kind kind;
  int repeat = 1;     // data descriptors and groups
  int width = -1;     // -1: A without width
  int digits = 0;     // d of F and E; m of Iw.m (-1 when absent)
  int count = 0;      // n of nX, k of kP
  std::size_t end = 0;  // group: index of the first descriptor after the group
  std::string literal{};

  bool is_data() const { return kind <= Kind::text; }
};

// The kind of item that a data field of this kind reads into or is written from: an I field
// holds an integer, an F or E field a real, an A field a text.
constexpr ItemKind item_kind_of(Descriptor::Kind kind) {
  return kind == Descriptor::Kind::integer ? ItemKind::integer : kind == Descriptor::Kind::text ? ItemKind::text : ItemKind::real;
}

struct Field;
// Converts the field's columns of a record into element k of an item, or gives the condition
// of a field that does not read (malformed when the item is not of the field's kind).
using FieldReader = Condition (*)(std::string_view record, const Field& field, const In& item, std::size_t k);

// A field of a flat layout at its fixed place in the record, with the routine for its kind
// and width, chosen when the layout is parsed.
struct Field {
  std::size_t column = 0;  // from 0
  std::size_t width = 0;
  int digits = 0;
  FieldReader read = nullptr;
  PlainIntegerReader plain_integer = nullptr;  // an integer field of up to widest_plain_integer columns
};

class Layout {
 public:
  // Throws std::invalid_argument when the text is not a layout.
  explicit Layout(std::string_view text);

  // A layout given as text at run time; parsed once per distinct text and kept.
  // Returns nullptr when the text is not a layout.
  static const Layout* from_text(std::string_view text);

  const std::vector<Descriptor>& descriptors() const { return d_; }
  // Where the walk resumes when the layout ends while items remain: the last group at the
  // top level, or the start.
  std::size_t restart() const { return restart_; }
  // The data fields in order at their places in the record, for a layout of one record walked
  // once from the left (no groups, slashes or literals) whose every field has a width; empty
  // for any other layout. A read by such a layout converts its fields in this order, and goes
  // on from the first field of the next record while items remain.
  const std::vector<Field>& plan() const { return plan_; }
  // The item kinds of the plan's first fields_in_kinds fields, field i in bits 2i and 2i+1 as
  // its ItemKind plus one, 0 past the plan's end: which variables a read may convert straight
  // into, told by one comparison.
  static constexpr std::size_t fields_in_kinds = 32;
  std::uint64_t plan_kinds() const { return plan_kinds_; }
  // The layout is one text field, done once: (A80), (A10), (A).
  bool single_text() const { return single_text_; }
  const std::string& text() const { return text_; }

 private:
  std::string text_;
  std::vector<Descriptor> d_;
  std::size_t restart_ = 0;
  std::vector<Field> plan_;
  std::uint64_t plan_kinds_ = 0;
  bool single_text_ = false;
};

}  // namespace io
