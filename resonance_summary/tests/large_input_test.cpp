// dralum on a tape of about 100 MB: four materials with long resonance lists (longer than the
// scratch tables keep) and long cross-section tables, repeated to the end of the tape.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "dralum_run.hpp"
#include "endf_tape.hpp"

namespace {

using dralum_test::Tape;

constexpr std::size_t tape_bytes = std::size_t{100} << 20;
constexpr int resonances = 3000;  // 18000 list values, six to a card
constexpr int points = 3000;      // of each cross-section table

std::vector<double> ones(std::size_t n) { return std::vector<double>(n, 1.0); }

// The cards that follow a tape's identification card.
std::string after_identification(const Tape& t) { return t.str().substr(t.str().find('\n') + 1); }

void cross_sections(Tape& t, int mat) {
  std::vector<std::pair<double, double>> table;
  for (int k = 1; k <= points; ++k) table.emplace_back(1.0e-5 * k, 10.0);
  t.section(mat, 3, 1).cont(26056.0, 55.454, 0, 0, 0, 0).tab1(0, 0, {{points, 2}}, table).send().fend();
}

// One isotope of abundance 1 whose one range `range` writes.
template <class Range>
void material(Tape& t, int mat, const char* symbol, double za, double awr, Range range) {
  t.descriptive(mat, symbol, za, awr);
  t.section(mat, 2, 151).cont(za, awr, 0, 0, 1, 0).cont(za, 1.0, 0, 0, 1, 0);
  range(t);
  t.send().fend();
  cross_sections(t, mat);
  t.mend();
}

TEST(LargeInput, HundredMegabyteTape) {
  Tape cycle;
  material(cycle, 2631, "26-Fe- 56", 26056.0, 55.454, [](Tape& t) {  // single-level Breit-Wigner
    t.cont(1.0e-5, 1000, 1, 1, 0, 0).cont(0, 0.6, 0, 0, 1, 0).list(55.0, 0, 0, 0, resonances, ones(6 * resonances));
  });
  material(cycle, 2934, "29-Cu- 65", 29065.0, 60.0, [](Tape& t) {  // Reich-Moore
    t.cont(1.0e-5, 2.0e4, 1, 3, 0, 0).cont(0, 0.7, 0, 0, 1, 0).list(54.9, 0.7, 0, 0, resonances, ones(6 * resonances));
  });
  material(cycle, 9228, "92-U -235", 92235.0, 60.0, [](Tape& t) {  // unresolved only
    t.cont(1.0e3, 1.0e5, 2, 1, 0, 0).cont(0, 0.6, 0, 0, 1, 0).list(55.0, 0, 0, 0, 1, ones(6));
  });
  material(cycle, 2500, "25-Mn- 55", 25055.0, 55.454, [](Tape& t) {  // scattering radius only
    t.cont(1.0e-5, 1.0e5, 0, 0, 0, 0).cont(0, 0.45, 0, 0, 0, 0);
  });
  const std::string cycle_table =
      "2631  26-Fe- 56    26056.0   55.934505      4.5239 1.000000E+03 0.000000E+00\n"
      "2934  29-Cu- 65    29065.0   60.519897      6.1575 2.000000E+04 0.000000E+00\n"
      "9228  92-U -235    92235.0   60.519897      4.5239 2.000000E+07 1.000000E+05\n"
      "2500  25-Mn- 55    25055.0   55.934505      2.5447 1.000000E+05 0.000000E+00\n";
  const int materials_per_cycle = 4;

  const std::string cards = after_identification(cycle);
  std::string tape = Tape(" a tape of many materials").str();
  tape.reserve(tape_bytes + cards.size() + 100);
  std::string expected_table = dralum_test::table_header;
  int materials = 0;
  while (tape.size() < tape_bytes) {
    tape += cards;
    expected_table += cycle_table;
    materials += materials_per_cycle;
  }
  tape += after_identification(Tape().tend());

  auto r = dralum_test::run_dralum(tape, 120);
  ASSERT_FALSE(r.run.timed_out);
  EXPECT_EQ(r.run.exit_code, 0);
  EXPECT_EQ(r.run.err, "");
  EXPECT_EQ(std::count(r.table.begin(), r.table.end(), '\n'), 1 + materials);
  auto differ = std::mismatch(r.table.begin(), r.table.end(), expected_table.begin(), expected_table.end());
  EXPECT_TRUE(r.table == expected_table) << "the summary table differs from byte " << differ.first - r.table.begin()
                                          << " on: " << std::string(differ.first, std::min(differ.first + 80, r.table.end()));
  // Six log lines per material of one range, after the tape identification.
  EXPECT_EQ(std::count(r.log.begin(), r.log.end(), '\n'), 1 + 6 * materials);
  EXPECT_TRUE(r.log.starts_with(dralum_test::tpid_line(" a tape of many materials")));
  EXPECT_TRUE(r.log.ends_with("\n     MAT. AP:   4.500000E-01   MAT. RRR/URR:   1.000000E+05\n"));
}

}  // namespace
