#include "common/read_plan.hpp"

namespace io::detail {
namespace {

// The routine of an In item's element for a field that holds items of kind K.
template <ItemKind K>
Condition read_field_into(std::string_view record, const Field& field, const In& item, std::size_t k) {
  if (item.kind() != K) return Condition::malformed;
  if constexpr (K == ItemKind::integer) return read_at(record, field, item.integer(k));
  else if constexpr (K == ItemKind::real) return read_at(record, field, item.real(k));
  else return read_at(record, field, item.text(k));
}

}  // namespace

FieldReader field_reader(Descriptor::Kind kind) {
  switch (item_kind_of(kind)) {
    case ItemKind::integer:
      return &read_field_into<ItemKind::integer>;
    case ItemKind::real:
      return &read_field_into<ItemKind::real>;
    case ItemKind::text:
      break;
  }
  return &read_field_into<ItemKind::text>;
}

}  // namespace io::detail
