// The channels of a dralum run.
#pragma once

#include "common/io.hpp"

namespace dralum {

inline constexpr io::Unit library = 1;        // the ENDF-6 library, read
inline constexpr io::Unit summary_table = 2;  // one line per material, written
inline constexpr io::Unit detail_log = 3;     // material, isotope and range lines, written

}  // namespace dralum
