// An isotope's scattering radius averaged in lethargy over 4 eV to 9118 eV, and the upper
// bounds of its last resolved and last unresolved energy ranges.
#pragma once

#include <cstdint>

#include "resonance_summary/resonance_section.hpp"

namespace dralum {

struct IsotopeRadius {
  float apiso = 0;        // averaged radius; 0 for an isotope without ranges
  float erui = 0;         // upper bound of the last range with LRU 0 or 1
  float euui = 0;         // upper bound of the last range with LRU 2 or above; 0 when none
  bool resolved = false;  // whether any range has LRU 0 or 1 (else erui is 0)
};

// Isotope i (counted from 0) with its first nr ranges. Each range covers the energies from
// the previous range's upper bound to its own and weighs with the lethargy width of its share
// of the interval.
IsotopeRadius ehapi(int i, std::int32_t nr, const RangeTable& ehr, const RangeTable& apr, const RangeTable& lruf);

}  // namespace dralum
