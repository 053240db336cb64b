// The temperature of an ACE table in kelvin from its kT in MeV.
#pragma once

namespace decks {

// kT x 300 / 2.5852E-8 (2.5852E-8 MeV being kT at 300 K), the division done as a
// multiplication by 38681728, the single-precision value nearest 1/2.5852E-8. The product of
// a single-precision kT with 300 and 38681728 needs at most 50 significant bits, so in double
// it is exact and the conversion to single is the only rounding.
inline float kelvin_from_kt(float kt) {
  return static_cast<float>(static_cast<double>(kt) * 300.0 * 38681728.0);
}

}  // namespace decks
