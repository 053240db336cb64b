// Helpers of the check-deck tests: blank runs, padded names, the records of a deck file, the
// set of decks a run left behind, and the temperature of a kT worked out independently.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "common/testing/run_program.hpp"

namespace deck_test {

inline std::string sp(std::size_t n) { return std::string(n, ' '); }

// A typed name as the 60-column records and the failure lines carry it.
inline std::string padded(std::string_view s, std::size_t n = 60) {
  std::string t(s.substr(0, std::min(s.size(), n)));
  t.resize(n, ' ');
  return t;
}

inline const std::vector<std::string>& deck_names() {
  static const std::vector<std::string> names = {"KOLDEN.INP", "MASHUR.INP",  "VORTA1.INP",  "GARNO.INP",
                                                 "HOPSIN.INP", "BELTRIS.INP", "DUNMERAK.INP"};
  return names;
}

inline std::vector<std::string> decks_present(const suite_test::ScratchDir& dir) {
  std::vector<std::string> present;
  for (const std::string& name : deck_names())
    if (dir.exists(name)) present.push_back(name);
  return present;
}

// Record n (from 1) of a file, without its line end; "<none>" when the file has fewer.
inline std::string record(const suite_test::ScratchDir& dir, std::string_view name, std::size_t n) {
  std::string content = dir.read(name);
  std::size_t at = 0;
  for (std::size_t i = 1; i < n; ++i) {
    at = content.find('\n', at);
    if (at == std::string::npos) return "<none>";
    ++at;
  }
  std::size_t end = content.find('\n', at);
  if (end == std::string::npos) return "<none>";
  return content.substr(at, end - at);
}

// A file of `lines` records, longer than any deck, standing where a deck will be written.
inline std::string old_deck(int lines) {
  std::string s;
  for (int i = 0; i < lines; ++i) s += "old record " + std::to_string(i) + " of an earlier run, longer than the new ones\n";
  return s;
}

// The temperature in kelvin of a kT in MeV worked out in integers: kT x 11604518400
// (300 x 38681728) exactly, then one rounding to single precision.
inline float exact_kelvin(float kt) {
  static_assert(std::numeric_limits<long double>::digits >= 58, "the exact product needs 58 bits");
  if (kt == 0 || !std::isfinite(kt)) return kt * 300.0f;
  int e = 0;
  const float fraction = std::frexp(kt, &e);
  const auto mantissa = static_cast<std::int64_t>(std::ldexp(fraction, 24));  // exact, below 2^24
  const std::int64_t product = mantissa * 11604518400LL;                       // below 2^58
  return static_cast<float>(std::ldexp(static_cast<long double>(product), e - 24));
}

}  // namespace deck_test
