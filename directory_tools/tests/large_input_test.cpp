// The directory tools on inputs far larger than a hand-made library: update on a list of 5000
// lines against one data file of 5000 tables, Kelmoran on a one-line file whose first line is
// 1 MB long, followed by 100 000 more lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "common/testing/run_program.hpp"
#include "directory_tools/tests/fixtures.hpp"

namespace {

using suite_test::run;
using suite_test::ScratchDir;
using namespace xsdir_test;

std::string identifier(int t) {
  char s[16];
  std::snprintf(s, sizeof s, "%6d.80c", 1001 + t);
  return s;
}

std::string nrec_field(std::size_t nrec) {
  std::string s = std::to_string(nrec);
  return std::string(8 - s.size(), ' ') + s;
}

TEST(LargeInput, UpdateFiveThousandLinesAgainstFiveThousandTables) {
  constexpr int tables = 5000;
  std::vector<std::string> records;
  std::vector<std::size_t> first_record;
  for (int t = 0; t < tables; ++t) {
    first_record.push_back(records.size() + 1);
    add_table(records, identifier(t), 1 + t * 7 % 13);
  }
  // A second table of the same identifier further on does not count.
  for (int t = 0; t < 100; ++t) add_table(records, identifier(t), 2);

  // The list in an order of its own: each line's table lies before or after the last one's.
  std::vector<std::string> list;
  std::string expected;
  for (int k = 0; k < tables; ++k) {
    const int t = k * 2003 % tables;
    list.push_back(list_line(identifier(t), " data.ACE"));
    expected += default_output(identifier(t), " data.ACE", nrec_field(first_record[static_cast<std::size_t>(t)])) + "\n";
  }
  ScratchDir dir;
  dir.write("data.ACE", file_of(records));
  dir.write("xsdir_lst", file_of(list));

  auto r = run(UPDATE_BIN, "xsdir_lst\n", dir.path(), 60);
  ASSERT_FALSE(r.timed_out);
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), tables);
  auto differ = std::mismatch(r.out.begin(), r.out.end(), expected.begin(), expected.end());
  EXPECT_TRUE(r.out == expected) << "the output differs from byte " << differ.first - r.out.begin()
                                 << " on: " << std::string(differ.first, std::min(differ.first + 73, r.out.end()));
}

TEST(LargeInput, KelmoranCutsAMegabyteLineAndWhatFollows) {
  const std::string first_line = njoy_line + std::string((1 << 20) - njoy_line.size(), 'x');
  std::string file = first_line + "\n";
  for (int k = 0; k < 100000; ++k) file += "a further line " + std::to_string(k) + "\n";
  ScratchDir dir;
  dir.write("xs", file);

  auto r = run(KELMORAN_BIN, "xs\n\n", dir.path(), 60);
  ASSERT_FALSE(r.timed_out);
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.out, "  1001     1001.ACE Kelmoran Completed\n");
  EXPECT_EQ(dir.read("xs"), rewritten(first_line, "    1001.ACE"));
}

}  // namespace
