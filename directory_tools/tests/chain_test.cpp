// Kelmoran then update, as users chain them: one-line files completed with their file names,
// gathered into a list, and the list's addresses found in the ACE files so named.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/testing/run_program.hpp"
#include "directory_tools/tests/fixtures.hpp"

namespace {

using suite_test::run;
using suite_test::ScratchDir;
using namespace xsdir_test;

// A line with the placeholder in columns 24-37 that Kelmoran replaces.
std::string placeholder_line(std::string_view identifier) {
  return std::string(identifier) + "    0.999167 filename route 1   1    8177     0     0 2.530E-08";
}

TEST(Chain, KelmoranLinesGiveUpdateItsFiles) {
  ScratchDir dir;
  struct Table {
    const char* identifier;
    const char* answer;
    const char* data_file;  // where update looks for it
    const char* file_field;
  };
  // Four characters leave one blank before the name, which update skips; five fill the field;
  // two leave three blanks, of which update skips only the first.
  const std::vector<Table> tables = {
      {"  1001.80c", "", "1001.ACE", " 1001.ACE"},
      {" 92235.80c", "", "92235.ACE", "92235.ACE"},
      {"  8016.80c", "U2", "  U2.ACE", "   U2.ACE"},
  };
  std::string list;
  std::string expected;
  for (std::size_t i = 0; i < tables.size(); ++i) {
    const Table& t = tables[i];
    std::vector<std::string> records;
    add_table(records, "  9999.99c", static_cast<int>(i) + 2);
    add_table(records, t.identifier, 3);
    dir.write(t.data_file, file_of(records));

    dir.write("one", placeholder_line(t.identifier) + "\n");
    auto k = run(KELMORAN_BIN, std::string("one\n") + t.answer + "\n", dir.path());
    ASSERT_EQ(k.exit_code, 0) << k.err;
    list += dir.read("one");
    expected += std::string(t.identifier) + "   0.999167 " + t.file_field + " 0 1       " + std::to_string(i + 3) +
                "    8177 0 0 2.530E-08       \n";
  }
  dir.write("xsdir_lst", list);
  auto r = run(UPDATE_BIN, "xsdir_lst\n", dir.path());
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.out, expected);
}

}  // namespace
