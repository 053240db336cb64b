// The resonance section (MF=2, MT=151) of one material, walked record by record: the values
// that the material report needs, every resonance parameter read and passed over.
#pragma once

#include <array>
#include <cstdint>

#include "common/io.hpp"

namespace dralum {

inline constexpr int max_isotopes = 10;
inline constexpr int max_ranges = 30;

// Per isotope, per energy range.
using RangeTable = std::array<std::array<float, max_ranges>, max_isotopes>;

// What a resonance section gives of a material. Isotopes and ranges count from 0 here; the
// report numbers isotopes from 1.
struct Material {
  float za = 0;
  float aw = 0;  // atomic weight: AWR times the neutron mass
  std::int32_t nis = 0;
  std::array<std::int32_t, max_isotopes> nrr{};  // energy ranges of each isotope
  std::array<float, max_isotopes> zai{};
  std::array<float, max_isotopes> abn{};
  std::array<float, max_isotopes> awi{};
  RangeTable ehr{};   // upper bound of each range, eV
  RangeTable apr{};   // scattering radius of each range
  RangeTable lruf{};  // range code LRU + 0.1 x LRF
};

// AWR (neutron masses) to atomic mass units, with the neutron mass in single precision.
float atomic_weight(float awr);
// LRU + 0.1 x LRF, with 0.1 in single precision.
float range_code(std::int32_t lru, std::int32_t lrf);

// Reads the section from its HEAD, which must be the channel's next record, and leaves the
// channel after the last record of its body. `m` starts afresh, so that a value the section
// does not give is 0. Stops the run when a resolved range uses a representation that cannot
// be read, and ends it with a message naming the material when the section has more isotopes
// or ranges than the tables hold.
void getaps(io::Unit unit, Material& m);

}  // namespace dralum
