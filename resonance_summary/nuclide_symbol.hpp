// The nuclide symbol of a material: columns 1-11 of the first TEXT record of its descriptive
// section (MF=1, MT=451).
#pragma once

#include "common/io.hpp"

namespace dralum {

// Reads from the section's HEAD on: the second card's NFOR field (columns 56-66) tells an
// ENDF-6 section, whose text starts at the fifth card, from an older one, whose text starts at
// the fourth. Leaves the channel after the card the symbol came from.
void getzsa(io::Unit unit, io::Text<11>& sym);

}  // namespace dralum
