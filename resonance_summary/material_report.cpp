/*
 * Reduces one material to a single line of the summary table, logging the steps on the way. Each
 * isotope's ranges go through ehapi, whose radius is weighted by abundance and whose bounds feed a
 * minimum and a maximum over the isotopes. The table line comes last because it needs the finished
 * sums. Both output channels must already be open.
 */
#include "resonance_summary/material_report.hpp"

#include <algorithm>

#include "resonance_summary/channels.hpp"
#include "resonance_summary/radius_average.hpp"

namespace dralum {

void report_material(std::int32_t mat, const io::Text<11>& sym, const Material& m) {
  static const io::Layout material_line("(A5,I5,A5,A12,A5,F7.1,A5,F10.6,A5,I3)");
  static const io::Layout isotope_line("(A3,I2,A5,F7.1,A5,F10.6,A5,F8.6,A5,I3)");
  static const io::Layout range_heading("(5X,A13,2X,A13,2X,A8)");
  // 0P ends the scale factor of the E fields; under 1P the F field would print ten times too
  // large, 2.10 as 21.00.
  static const io::Layout range_line("(5X,1PE13.6,2X,1PE13.6,2X,0PF7.2)");
  static const io::Layout result_line("(5X,A8,2X,1PE13.6,2X,A14,2X,1PE13.6)");
  static const io::Layout table_line("(I4,2X,A11,F9.1,F12.6,F12.4,1P,2E13.6)");
  // 4 x 3.141593 rather than 4 pi, in single precision.
  constexpr float four_pi = 12.566372f;

  io::write(detail_log, material_line, {" MAT=", mat, " SYM=", sym, "  ZA=", m.za, "  AW=", m.aw, " NIS=", m.nis});
  float sumap = 0;
  // Stays at 2.0e7 when no isotope has a resolved range.
  float eru = 2.0e7f;
  float euu = 0;
  double sumabn = 0;
  int isotopes = std::min<std::int32_t>(m.nis, max_isotopes);
  for (int i = 0; i < isotopes; ++i) {
    sumabn += m.abn[i];
    io::write(detail_log, isotope_line,
              {" I=", i + 1, " ZAI=", m.zai[i], " AWI=", m.awi[i], " ABN=", m.abn[i], " NRR=", m.nrr[i]});
    io::write(detail_log, range_heading, {" UPPER BOUND.", " SCAT. RADIUS", " LRU.LRF"});
    std::int32_t nr = m.nrr[i];
    for (int j = 0; j < std::min<std::int32_t>(nr, max_ranges); ++j)
      io::write(detail_log, range_line, {m.ehr[i][j], m.apr[i][j], m.lruf[i][j]});
    IsotopeRadius r = ehapi(i, nr, m.ehr, m.apr, m.lruf);
    io::write(detail_log, result_line, {"ISO. AP:", r.apiso, " ISO. RRR/URR:", r.erui});
    sumap = static_cast<float>(double{sumap} + double{r.apiso} * double{m.abn[i]});
    // An isotope without a resolved range has no bound to offer.
    if (r.resolved && r.erui < eru) eru = r.erui;
    if (r.euui > euu) euu = r.euui;
  }
  // No isotope, or abundances that sum to zero, give a not-a-number or an infinity here.
  auto apmat = static_cast<float>(double{sumap} / sumabn);
  io::write(detail_log, result_line, {"MAT. AP:", apmat, " MAT. RRR/URR:", eru});
  // Potential scattering as 4 pi times the radius squared: a radius of 0.9 gives 0.81 x 12.566372,
  // printed as 10.1788.
  auto sigpot = static_cast<float>((double{apmat} * double{four_pi}) * double{apmat});
  io::write(summary_table, table_line, {mat, sym, m.za, m.aw, sigpot, eru, euu});
}

}  // namespace dralum
