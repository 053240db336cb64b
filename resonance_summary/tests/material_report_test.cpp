// The log lines and the summary-table line of one material, column for column.
#include "resonance_summary/material_report.hpp"

#include <gtest/gtest.h>

#include "common/testing/run_program.hpp"
#include "resonance_summary/channels.hpp"

namespace dralum {
namespace {

// Checks report_material by comparing the text it writes with literal lines. A test describes its
// isotopes as brace lists, material() turns them into a Material, and report() runs the writer on
// two scratch files and hands back both texts. The channels are shared state, so one report is
// closed before the next one opens. Checks on part of a table line count columns: 4 pi times the
// squared radius fills 38 to 49, and the two energy bounds follow from 50.
struct Range {
  float eh;
  float ap;
  float code;
};
struct Isotope {
  float zai;
  float abn;
  std::vector<Range> ranges;
  // Comes last and has a default, so that a test's braces can stop after the ranges. It is a
  // finished weight, equal to atomic_weight(55.454f), because the log prints it unconverted.
  float awi = 55.934505f;
};

Material material(const std::vector<Isotope>& isotopes) {
  Material m;
  m.za = 26056.0f;
  m.aw = atomic_weight(55.454f);
  m.nis = static_cast<std::int32_t>(isotopes.size());
  for (std::size_t i = 0; i < isotopes.size(); ++i) {
    m.zai[i] = isotopes[i].zai;
    m.abn[i] = isotopes[i].abn;
    m.awi[i] = isotopes[i].awi;
    m.nrr[i] = static_cast<std::int32_t>(isotopes[i].ranges.size());
    for (std::size_t j = 0; j < isotopes[i].ranges.size(); ++j) {
      m.ehr[i][j] = isotopes[i].ranges[j].eh;
      m.apr[i][j] = isotopes[i].ranges[j].ap;
      m.lruf[i][j] = isotopes[i].ranges[j].code;
    }
  }
  return m;
}

struct Written {
  std::string table;
  std::string log;
};

Written report(const Material& m) {
  suite_test::ScratchDir dir;
  io::open(summary_table, (dir / "table").string());
  io::open(detail_log, (dir / "log").string());
  report_material(2631, io::Text<11>("26-Fe- 56"), m);
  // Both channels are closed before the files are read back, which also lets a test report twice.
  io::close(summary_table);
  io::close(detail_log);
  return {dir.read("table"), dir.read("log")};
}

const float resolved = range_code(1, 3);
const float unresolved = range_code(2, 1);

TEST(MaterialReport, OneIsotopeOneRange) {
  Written w = report(material({{26056.0f, 1.0f, {{20000.0f, 0.95f, resolved}}}}));
  EXPECT_EQ(w.log,
            " MAT= 2631 SYM= 26-Fe- 56    ZA=26056.0  AW= 55.934505 NIS=  1\n"
            " I= 1 ZAI=26056.0 AWI= 55.934505 ABN=1.000000 NRR=  1\n"
            "      UPPER BOUND.   SCAT. RADIUS   LRU.LRF\n"
            "      2.000000E+04   9.500000E-01     1.30\n"
            "     ISO. AP:   9.500000E-01   ISO. RRR/URR:   2.000000E+04\n"
            "     MAT. AP:   9.500000E-01   MAT. RRR/URR:   2.000000E+04\n");
  // 4 x 3.141593 gives 11.3412 where the single-precision 4 pi would give 11.3411.
  EXPECT_EQ(w.table, "2631  26-Fe- 56    26056.0   55.934505     11.3412 2.000000E+04 0.000000E+00\n");
}

TEST(MaterialReport, RadiusSumIsRoundedToSingleAfterEachIsotope) {
  Written w = report(
      material({{26054.0f, 0.6f, {{20000.0f, 0.9f, resolved}}}, {26056.0f, 0.4f, {{20000.0f, 1.0f, resolved}}}}));
  // 0.6 x 0.9 + 0.4 x 1.0 is 0.94, and the final 1 is single-precision rounding. A sum kept in
  // double would print 9.400000E-01.
  EXPECT_NE(w.log.find("     MAT. AP:   9.400001E-01"), std::string::npos) << w.log;
  w = report(material({{26056.0f, 1.0f, {{20000.0f, 1.0f, resolved}}}}));
  EXPECT_EQ(w.table.substr(38, 12), "     12.5664");
}

TEST(MaterialReport, LowestResolvedAndHighestUnresolvedBound) {
  Written w = report(material({{26054.0f, 0.5f, {{2.0e4f, 0.9f, resolved}, {1.0e5f, 0.8f, unresolved}}},
                               {26056.0f, 0.5f, {{3.0e4f, 0.9f, resolved}, {5.0e4f, 0.8f, unresolved}}}}));
  EXPECT_EQ(w.table.substr(50), " 2.000000E+04 1.000000E+05\n");
  // The log's last line holds the resolved bound only.
  EXPECT_EQ(w.log.substr(w.log.rfind("     MAT.")), "     MAT. AP:   9.000000E-01   MAT. RRR/URR:   2.000000E+04\n");
}

TEST(MaterialReport, IsotopeWithoutAResolvedRangeShowsZeroAndTakesNoPartInTheLowestBound) {
  Written w =
      report(material({{26054.0f, 0.5f, {{3.0e4f, 0.9f, resolved}}}, {26056.0f, 0.5f, {{1.0e5f, 0.8f, unresolved}}}}));
  // The isotope's own line shows 0 for its missing resolved bound. If that 0 were compared with
  // 3.0e4, the table would show 0 as the lowest bound.
  EXPECT_NE(w.log.find("     ISO. AP:   8.000000E-01   ISO. RRR/URR:   0.000000E+00\n"), std::string::npos) << w.log;
  EXPECT_EQ(w.table.substr(50), " 3.000000E+04 1.000000E+05\n");
}

TEST(MaterialReport, IsotopeWithoutRangesAndTheTenthIsotope) {
  std::vector<Isotope> isotopes(10, Isotope{26056.0f, 0.1f, {{2.0e4f, 0.9f, resolved}}});
  isotopes[4].ranges.clear();
  Written w = report(material(isotopes));
  EXPECT_NE(w.log.find(" I= 5 ZAI=26056.0 AWI= 55.934505 ABN=0.100000 NRR=  0\n"
                       "      UPPER BOUND.   SCAT. RADIUS   LRU.LRF\n"
                       "     ISO. AP:   0.000000E+00   ISO. RRR/URR:   0.000000E+00\n"),
            std::string::npos)
      << w.log;
  EXPECT_NE(w.log.find(" I=10 ZAI="), std::string::npos);
}

// The radius sum and the abundance sum are both 0 here, so their quotient is NaN, printed
// left-aligned in its field. The lowest resolved bound keeps its starting value 2.0e7, and the
// highest unresolved bound stays 0.
TEST(MaterialReport, NoIsotopeDividesZeroByZero) {
  Written w = report(material({}));
  EXPECT_EQ(w.log,
            " MAT= 2631 SYM= 26-Fe- 56    ZA=26056.0  AW= 55.934505 NIS=  0\n"
            "     MAT. AP:  -NaN            MAT. RRR/URR:   2.000000E+07\n");
  EXPECT_EQ(w.table, "2631  26-Fe- 56    26056.0   55.934505-NaN         2.000000E+07 0.000000E+00\n");
}

}  // namespace
}  // namespace dralum
