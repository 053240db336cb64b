// Small MATXS files and the report lines that pirlan writes for them, for the end-to-end
// tests: the file's first records, the report's heading and file words, and a run of pirlan
// in a scratch folder.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/testing/run_program.hpp"
#include "matxs_lister/tests/fixture_fields.hpp"

namespace pirlan_test {

using Lines = std::vector<std::string>;

inline std::string file_of(const Lines& records) {
  std::string r;
  for (const std::string& s : records) r += s + "\n";
  return r;
}

// Standard output as it shows: one line per record and the final line feed.
inline std::string shown(const Lines& lines) {
  std::string r;
  for (const std::string& s : lines) r += s + "\n";
  return r;
}

inline Lines concat(Lines a, const Lines& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

inline Lines file_head(std::int64_t npart, std::int64_t ntype, std::int64_t nholl, std::int64_t nmat) {
  return {" 0v test lib*made by hand    *     2", " 1d   " + i6({npart, ntype, nholl, nmat, 5000, 40}), " 2d "};
}

inline Lines report_heading(const std::string& name) {
  return {" PIRLAN - MATXS formatted file summary report", " ============================================", "",
          "         Source file: " + pad(name, 65)};
}

inline Lines report_words(std::int64_t npart, std::int64_t ntype, std::int64_t nmat) {
  auto i8 = [](std::int64_t v) { std::string s = std::to_string(v); return std::string(8 - s.size(), ' ') + s; };
  return {"          file hname: test lib",  "            user ID.: made by hand    ",
          "        file version:        2",  " number of particles: " + i8(npart),
          "number of data types: " + i8(ntype), " number of materials: " + i8(nmat),
          "    max. record size:     5000",  "      length of file:       40",
          "",                                "Hollerith identification records:"};
}

inline const std::string rule = "--------------------------------------------";
inline const std::string column_heads = "   Temp. [K] Sig0 [barn]  typ  n1d  n2d  loc ";

// Runs pirlan on `file`, named lib.matxs in a scratch folder; a run still going after
// `seconds` is killed.
inline suite_test::Run run_on(const std::string& file, const std::string& input = "lib.matxs\n", int seconds = 30) {
  suite_test::ScratchDir dir;
  dir.write("lib.matxs", file);
  return suite_test::run(PIRLAN_BIN, input, dir.path(), seconds);
}

}  // namespace pirlan_test
