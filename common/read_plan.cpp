#include "common/read_plan.hpp"

#include "common/record_walk.hpp"

namespace io::detail {
namespace {

Condition read_integer_field(std::string_view record, const Field& field, const In& item, std::size_t k) {
  return item.kind() == ItemKind::integer ? read_at(record, field, item.integer(k)) : Condition::malformed;
}

Condition read_real_field(std::string_view record, const Field& field, const In& item, std::size_t k) {
  return item.kind() == ItemKind::real ? read_at(record, field, item.real(k)) : Condition::malformed;
}

Condition read_text_field(std::string_view record, const Field& field, const In& item, std::size_t k) {
  return item.kind() == ItemKind::text ? read_at(record, field, item.text(k)) : Condition::malformed;
}

}  // namespace

FieldReader field_reader(Descriptor::Kind kind) {
  switch (kind) {
    case Descriptor::Kind::integer:
      return &read_integer_field;
    case Descriptor::Kind::text:
      return &read_text_field;
    default:
      return &read_real_field;
  }
}

}  // namespace io::detail
