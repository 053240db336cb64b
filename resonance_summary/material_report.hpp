// The log lines and the summary-table line of one material whose resonance section has been
// read.
#pragma once

#include <cstdint>

#include "common/io.hpp"
#include "resonance_summary/resonance_section.hpp"

namespace dralum {

// To the log: the material line, per isotope its line, range heading, range lines and averaged
// radius, then the material's radius and resolved bound. To the summary table: MAT, symbol, ZA,
// atomic weight, potential scattering cross-section, lowest resolved and highest unresolved
// bound.
void report_material(std::int32_t mat, const io::Text<11>& sym, const Material& m);

}  // namespace dralum
