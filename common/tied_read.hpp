// A read into variables named by std::tie: scalars of the fields' own kinds (std::int32_t for I,
// float for F and E, io::Text<N> for A), the form of nearly every card read of the suite. With
// the kinds known where the statement is written, a flat layout's fields convert straight into
// the variables; any other layout or item list reads as the same items given as In.
#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>
#include <tuple>
#include <utility>

#include "common/channel_table.hpp"
#include "common/io.hpp"
#include "common/read_plan.hpp"

namespace io::detail {

// The field kinds a scalar of each type reads from.
inline bool reads_into(Descriptor::Kind kind, const std::int32_t&) { return kind == Descriptor::Kind::integer; }
inline bool reads_into(Descriptor::Kind kind, const float&) {
  return kind == Descriptor::Kind::fixed || kind == Descriptor::Kind::exponent;
}
template <std::size_t N>
bool reads_into(Descriptor::Kind kind, const Text<N>&) { return kind == Descriptor::Kind::text; }

// What read_at converts into for each scalar type.
inline std::int32_t& as_variable(std::int32_t& v) { return v; }
inline float& as_variable(float& v) { return v; }
template <std::size_t N>
std::span<char, N> as_variable(Text<N>& t) { return t.c; }

// The same items, records and condition as read_records with the variables as In items.
template <class Source, class... Items>
Condition read_tied(const Layout& layout, Source& source, Items&... items) {
  const std::vector<Field>& plan = layout.plan();
  bool direct = plan.size() >= sizeof...(Items) && [&]<std::size_t... I>(std::index_sequence<I...>) {
    return (reads_into(plan[I].kind, items) && ...);
  }(std::index_sequence_for<Items...>());
  if (!direct) {
    const In in[] = {In(items)...};
    return read_records(layout, std::span<const In>(in), source);
  }
  std::string_view record;
  if (Condition c = source.next(record); c != Condition::none) return c;
  const Field* field = plan.data();
  Condition c = Condition::none;
  static_cast<void>((((c = read_at(record, *field++, as_variable(items))) == Condition::none) && ...));
  return c;
}

}  // namespace io::detail

namespace io {

// The read of io.hpp into scalar variables tied by std::tie, as in
// io::read(unit, layout, std::tie(text, mat, mf, mt, ns)).
template <class... Items>
Outcome read(Unit unit, const Layout& layout, std::tuple<Items&...> items, unsigned branches = no_branch) {
  Condition c = std::apply(
      [&](Items&... v) { return detail::reading(unit, [&](auto& source) { return detail::read_tied(layout, source, v...); }); },
      items);
  return c == Condition::none ? Outcome::ok : detail::settle(c, unit, branches);
}

}  // namespace io
