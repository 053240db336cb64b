#include "resonance_summary/endf_records.hpp"

#include <algorithm>
#include <array>
#include <tuple>
#include <type_traits>

#include "common/tied_read.hpp"

namespace dralum {
namespace {

constexpr std::int64_t fields_per_card = 6;

// Reads `count` values of a record body, six to a card, one card per read so that a body of
// any length passes through a card-sized buffer; `take` gets each card's values in order.
template <class Value, class Take>
void read_body(io::Unit unit, const io::Layout& layout, std::int64_t count, Take take) {
  std::array<Value, fields_per_card> card{};
  for (std::int64_t done = 0; done < count; done += fields_per_card) {
    std::span<Value> values(card.data(), static_cast<std::size_t>(std::min(fields_per_card, count - done)));
    if constexpr (std::is_same_v<Value, float>) {
      io::read(unit, layout, {io::In::reals(values)});
    } else {
      io::read(unit, layout, {io::In::integers(values)});
    }
    take(done, std::span<const Value>(values));
  }
}

// Copies the values of one card, whose first value is entry `first` of the body, into the
// part of `table` that they reach.
void keep(std::span<float> table, std::int64_t first, std::span<const float> values) {
  for (std::size_t k = 0; k < values.size(); ++k) {
    std::int64_t entry = first + static_cast<std::int64_t>(k);
    if (entry < static_cast<std::int64_t>(table.size())) table[static_cast<std::size_t>(entry)] = values[k];
  }
}

// The same for a card of interpolation pairs (NBT, INT), three to a card.
void keep_pairs(std::span<std::int32_t> nbt, std::span<std::int32_t> interpolation, std::int64_t first,
                std::span<const std::int32_t> values) {
  for (std::size_t k = 0; k + 1 < values.size(); k += 2) {
    std::int64_t pair = (first + static_cast<std::int64_t>(k)) / 2;
    if (pair < static_cast<std::int64_t>(nbt.size())) nbt[static_cast<std::size_t>(pair)] = values[k];
    if (pair < static_cast<std::int64_t>(interpolation.size()))
      interpolation[static_cast<std::size_t>(pair)] = values[k + 1];
  }
}

const io::Layout& body_reals() {
  static const io::Layout reals("(6E11.0)");
  return reals;
}

}  // namespace

void rdhead(io::Unit unit, io::Text<66>& hl, Control& c) {
  static const io::Layout text("(A66,I4,I2,I3,I5)");
  io::read(unit, text, std::tie(hl, c.mat, c.mf, c.mt, c.ns));
}

void rdcont(io::Unit unit, Cont& r) {
  static const io::Layout cont("(2E11.0,4I11,I4,I2,I3,I5)");
  Control& c = r.control;
  io::read(unit, cont, std::tie(r.c1, r.c2, r.l1, r.l2, r.n1, r.n2, c.mat, c.mf, c.mt, c.ns));
}

void rdlist(io::Unit unit, Cont& cont, std::span<float> b) {
  rdcont(unit, cont);
  read_body<float>(unit, body_reals(), cont.n1,
                   [&](std::int64_t first, std::span<const float> values) { keep(b, first, values); });
}

void rdtab1(io::Unit unit, Cont& cont, std::span<std::int32_t> nbt, std::span<std::int32_t> interpolation,
            PointSink& points) {
  static const io::Layout integers("(6I11)");
  rdcont(unit, cont);
  // Both bodies hold pairs: 2 x NR integers, then 2 x NP reals.
  read_body<std::int32_t>(
      unit, integers, 2 * std::int64_t{cont.n1},
      [&](std::int64_t first, std::span<const std::int32_t> values) { keep_pairs(nbt, interpolation, first, values); });
  read_body<float>(unit, body_reals(), 2 * std::int64_t{cont.n2}, [&](std::int64_t, std::span<const float> values) {
    for (std::size_t k = 0; k + 1 < values.size(); k += 2) points.point(values[k], values[k + 1]);
  });
}

}  // namespace dralum
