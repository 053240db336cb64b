// A read into variables named by std::tie: scalars of the fields' own kinds (std::int32_t for I,
// float for F and E, io::Text<N> for A), the form of nearly every card read of the suite. With
// the kinds known where the statement is written, a flat layout's fields convert straight into
// the variables; any other layout or item list reads as the same items given as In.
#pragma once

#include <cstdint>
#include <string_view>
#include <tuple>
#include <utility>

#include "common/io.hpp"
#include "common/read_plan.hpp"
#include "common/statement.hpp"

namespace io::detail {

// What read_at converts into for each scalar type.
inline std::int32_t& as_variable(std::int32_t& v) { return v; }
inline float& as_variable(float& v) { return v; }
template <std::size_t N>
std::span<char, N> as_variable(Text<N>& t) { return t.c; }

// The layout has a plan with a field for each variable, each of the variable's kind.
template <class... Items>
bool fields_fit(const Layout& layout, Items&... items) {
  constexpr std::size_t n = sizeof...(Items);
  static_assert(n <= Layout::fields_in_kinds, "a tied read of more variables than a plan's kinds tell");
  std::uint64_t wanted = 0;
  std::size_t i = 0;
  ((wanted |= (static_cast<std::uint64_t>(In(items).kind()) + 1) << (2 * i++)), ...);
  constexpr std::uint64_t mask = n == Layout::fields_in_kinds ? ~std::uint64_t{0} : (std::uint64_t{1} << (2 * n)) - 1;
  return (layout.plan_kinds() & mask) == wanted;
}

// The plan's fields of one record, in order, into the variables that fields_fit accepted.
template <class... Items>
Condition read_fields(std::string_view record, const Layout& layout, Items&... items) {
  const Field* field = layout.plan().data();
  Condition c = Condition::none;
  static_cast<void>((((c = read_at(record, *field++, as_variable(items))) == Condition::none) && ...));
  return c;
}

}  // namespace io::detail

namespace io {

// The read of io.hpp into scalar variables tied by std::tie, as in
// io::read(unit, layout, std::tie(text, mat, mf, mt, ns)): the same items, records and
// condition as the read of the variables given as In items.
template <class... Items>
Outcome read(Unit unit, const Layout& layout, std::tuple<Items&...> items, unsigned branches = no_branch) {
  return std::apply(
      [&](Items&... v) {
        if (!detail::fields_fit(layout, v...)) return read(unit, layout, {In(v)...}, branches);
        std::string_view record;
        Condition c = detail::next_record(unit, record);
        if (c == Condition::none) c = detail::read_fields(record, layout, v...);
        return c == Condition::none ? Outcome::ok : detail::settle(c, unit, branches);
      },
      items);
}

}  // namespace io
