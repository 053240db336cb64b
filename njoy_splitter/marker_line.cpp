/*
 * Applies the marker-line rules to one card image at a time, counting columns from 1 and keeping
 * no state between calls. A caller gets ICOL from name_end and hands it to deck_file_name and
 * selects, which rely on it for where the name stops.
 */
#include "njoy_splitter/marker_line.hpp"

#include <algorithm>
#include <string>

namespace tovesk {
namespace {

constexpr std::string_view extension = ".NJI";

// Column `col` of a text, blank beyond its end.
template <std::size_t N>
char column(const io::Text<N>& t, std::int32_t col) {
  return col <= static_cast<std::int32_t>(N) ? t[static_cast<std::size_t>(col - 1)] : ' ';
}

}  // namespace

bool is_marker(const Card& CARD) { return CARD.columns(1, 3) == "-- "; }

bool is_dropped(const Card& CARD) { return io::is_blank(CARD.columns(4, 9)); }

std::int32_t name_end(const Card& CARD) {
  std::int32_t ICOL = 5;
  while (ICOL <= 80 && column(CARD, ICOL) != ' ') ++ICOL;
  return ICOL;
}

FileName deck_file_name(const Card& CARD, std::int32_t ICOL) {
  // The name fills columns 4 to ICOL - 1: ICOL 9 gives five characters. ICOL must be at least 4,
  // or the cast would wrap.
  std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(ICOL - 4), FileName::size());
  std::string name(CARD.columns(4, 3 + n));
  name += extension;
  return FileName(name);  // cut to 40 characters, padded with blanks
}

bool selects(const FileName& ANSWER, const Card& CARD, std::int32_t ICOL) {
  if (ANSWER.is_blank()) return true;
  for (std::int32_t k = 1; k <= ICOL - 3; ++k)
    if (column(CARD, 3 + k) != column(ANSWER, k)) return false;
  return true;
}

bool leaves_folder(const FileName& DECKNM) {
  std::string_view name = DECKNM.view();
  return name.find_first_of("/\\") != std::string_view::npos;
}

}  // namespace tovesk
