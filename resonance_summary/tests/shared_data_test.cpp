// Every real evaluation beside the project runs to the end of its tape, or to the stop for a
// resolved form that cannot be read, without a diagnostic.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "common/testing/run_program.hpp"

namespace {

std::size_t lines(const std::string& s) { return static_cast<std::size_t>(std::count(s.begin(), s.end(), '\n')); }

TEST(SharedData, EveryEndfFileRunsToItsEnd) {
  std::filesystem::path folder = suite_test::shared_data() / "endf";
  if (suite_test::shared_data().empty() || !std::filesystem::is_directory(folder)) GTEST_SKIP() << "no shared data";
  // Materials with a resonance section after their descriptive section, where known.
  const std::map<std::string, std::size_t> reported = {{"t404", 14},
                                                       {"t511", 7},
                                                       {"gam27", 0},
                                                       {"a-002_He_004-ENDF8.0.endf", 0},
                                                       {"pendf-njoy2016-test10-tape28", 3},
                                                       {"J33U235", 1},
                                                       {"n-038_Sr_088-ENDF8.1.endf", 0}};
  const std::string stop_lines = "\n THIS PROGRAM CAN NOT WORK WITH\n GRM(IRF=5)  OR  HRF(IRF=6)\n\n";
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    std::string name = entry.path().filename().string();
    SCOPED_TRACE(name);
    suite_test::ScratchDir dir;
    std::filesystem::create_symlink(entry.path(), dir / "lib.endf");
    auto r = suite_test::run(DRALUM_BIN, "lib.endf\n\n\n", dir.path());
    EXPECT_EQ(r.exit_code, 0);
    EXPECT_EQ(r.err, "");
    std::string table = dir.read("ENDF.MF2");
    std::string log = dir.read("DRALUM.LOG");
    bool stopped = r.out.size() >= stop_lines.size() && r.out.ends_with(stop_lines);
    if (name == "n-038_Sr_088-ENDF8.1.endf") {
      EXPECT_TRUE(stopped);  // an R-matrix-limited range
    }
    // One log line per material, isotope, range heading, range and result, as the table says.
    EXPECT_GE(lines(log), 1 + 5 * (lines(table) - 1));
    if (auto it = reported.find(name); it != reported.end()) {
      EXPECT_EQ(lines(table), 1 + it->second);
    }
  }
}

}  // namespace
