/*
 * Finds the symbol purely by counting cards, so the channel must stand just before the section's
 * HEAD card when getzsa is called.
 */
#include "resonance_summary/nuclide_symbol.hpp"

#include "resonance_summary/endf_records.hpp"

namespace dralum {

void getzsa(io::Unit unit, io::Text<11>& sym) {
  static constexpr std::string_view endf6_format = "          6";
  io::Text<66> hl;
  Control control;
  rdhead(unit, hl, control);
  rdhead(unit, hl, control);
  int more = hl.columns(56, 66) == endf6_format ? 3 : 2;
  for (int k = 0; k < more; ++k) rdhead(unit, hl, control);
  sym.assign(hl.columns(1, 11));
}

}  // namespace dralum
