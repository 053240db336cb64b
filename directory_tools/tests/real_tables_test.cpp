// update and Kelmoran on the real ACE tables and xsdir lines of the shared data folder (skipped
// when it is absent). The tables are copied into a scratch folder only.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/testing/run_program.hpp"
#include "directory_tools/tests/fixtures.hpp"

namespace {

using suite_test::run;
using suite_test::ScratchDir;
using namespace xsdir_test;

std::filesystem::path ace_folder() {
  std::filesystem::path data = suite_test::shared_data();
  return data.empty() ? data : data / "ace";
}

// Several real tables, one after the other in one data file, each found at the line where it
// begins (one has carriage returns before its line feeds).
TEST(RealTables, AddressesInALibraryOfTables) {
  std::filesystem::path ace = ace_folder();
  if (ace.empty() || !std::filesystem::exists(ace)) GTEST_SKIP() << "no shared ACE tables";
  const std::vector<std::string> names = {
      "njoy2016-test10-tape26.94238.00c.ace", "njoy2016-test50-tape34.2004.10a.ace",
      "njoy2016-test82-tape36.27058.01c.ace", "rmc/endfb7.1_nndc/H_001_293.6K.ace",
      "njoy2016-test82-tape38.27458.01c.ace", "acetk/13027.24y",
      "acetk/2003.710nc",                     "rmc/endfb7.1_nndc/Eu_155_293.6K.ace",
  };
  std::string library;
  std::string list;
  std::vector<std::pair<std::string, long>> starts;
  long line = 1;
  for (const std::string& name : names) {
    if (!std::filesystem::exists(ace / name)) GTEST_SKIP() << "missing " << name;
    std::string table = suite_test::read_file(ace / name);
    if (table.back() != '\n') table += '\n';
    std::string identifier = table.substr(0, 10);
    starts.emplace_back(identifier, line);
    list = list_line(identifier, "LIBRY.ACE") + "\n" + list;  // last table first
    line += std::count(table.begin(), table.end(), '\n');
    library += table;
  }
  ScratchDir dir;
  dir.write("LIBRY.ACE", library);
  dir.write("list", list);
  auto r = run(UPDATE_BIN, "list\n", dir.path());
  ASSERT_EQ(r.exit_code, 0) << r.err;
  std::string expected;
  for (auto it = starts.rbegin(); it != starts.rend(); ++it) {
    std::string nrec = std::to_string(it->second);
    expected += it->first + "   0.999167 LIBRY.ACE 0 1" + std::string(8 - nrec.size(), ' ') + nrec +
                "    8177 0 0 2.530E-08       \n";
  }
  EXPECT_EQ(r.out, expected);
  EXPECT_EQ(starts[1].second, 9692);  // after the 9691 lines of the first table
}

// An xsdir line as NJOY writes it, completed by Kelmoran and updated from its own table. This
// NJOY version writes the table length one column further right than the fixed layout reads, so
// the last fields come out shifted, as they do for every such line.
TEST(RealTables, NjoyLineThroughKelmoranAndUpdate) {
  std::filesystem::path ace = ace_folder();
  if (ace.empty() || !std::filesystem::exists(ace / "njoy2016-test82-tape37.27058.01c.xsdir"))
    GTEST_SKIP() << "no shared xsdir lines";
  ScratchDir dir;
  dir.write("xs", suite_test::read_file(ace / "njoy2016-test82-tape37.27058.01c.xsdir"));
  dir.write("27058.ACE", suite_test::read_file(ace / "njoy2016-test82-tape36.27058.01c.ace"));
  auto k = run(KELMORAN_BIN, "xs\n\n", dir.path());
  ASSERT_EQ(k.exit_code, 0) << k.err;
  EXPECT_EQ(k.out, " 27058    27058.ACE Kelmoran Completed\n");
  EXPECT_EQ(dir.read("xs"), " 27058.01c   57.438100    27058.ACE 0 1   1    24575     0     0 2.530E-08      \n");

  auto r = run(UPDATE_BIN, "xs\n", dir.path());
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.out, " 27058.01c  57.438099 27058.ACE 0 1       1    2457 5 0 2.530E+008      \n");
}

}  // namespace
