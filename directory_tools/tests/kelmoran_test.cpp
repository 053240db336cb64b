// End-to-end runs of Kelmoran in a scratch folder: the one-line file, standard output and the
// exit code.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/testing/run_program.hpp"
#include "directory_tools/tests/fixtures.hpp"

namespace {

using suite_test::run;
using suite_test::ScratchDir;

using xsdir_test::njoy_line;
using xsdir_test::rewritten;

TEST(Kelmoran, FileNameFromTheAnswerOrTheLine) {
  struct Case {
    const char* answer;
    std::string line;
    const char* acenam;
  };
  // An empty or all-blank answer falls back on columns 1-6 of the line: "1001.80c" gives "1001.8",
  // hence "  1001.8.ACE". A typed name is cut to eight characters and right-justified, so " U235"
  // and "U235" agree while "U2 35" keeps its inner blank.
  const std::vector<Case> cases = {
      {"U235", njoy_line, "    U235.ACE"},
      {"", njoy_line, "    1001.ACE"},
      {"", " 27058.01c   57.438100 filename route 1   1    24575     0     0 2.530E-08", "   27058.ACE"},
      {"", "1001.80c      0.999167 filename route", "  1001.8.ACE"},
      {" U235", njoy_line, "    U235.ACE"},
      {"U2 35", njoy_line, "   U2 35.ACE"},
      {"ABCDEFGHIJ", njoy_line, "ABCDEFGH.ACE"},
      {"        ", "      xyz", "        .ACE"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("answer '") + c.answer + "', line '" + c.line + "'");
    ScratchDir dir;
    dir.write("xs", c.line + "\n");
    auto r = run(KELMORAN_BIN, std::string("xs\n") + c.answer + "\n", dir.path());
    EXPECT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(dir.read("xs"), rewritten(c.line, c.acenam));
    // The report layout starts with 1X, but that column does not appear in the console output.
    EXPECT_EQ(r.out, c.line.substr(0, 6) + " " + c.acenam + " Kelmoran Completed\n");
  }
}

TEST(Kelmoran, FileKeepsOnlyTheFirstLineIn80Columns) {
  ScratchDir dir;
  // njoy_line has 73 columns, so 27 x's are added and the seven in columns 74-80 survive the cut.
  std::string long_line = njoy_line + std::string(100 - njoy_line.size(), 'x');
  dir.write("xs", long_line + "\nsecond line\nthird line\n");
  // Fifty columns end inside the table length, leaving "817"; the carriage return must not count
  // as data, and 30 blanks fill the record.
  dir.write("short", njoy_line.substr(0, 50) + "\r\n");
  auto r = run(KELMORAN_BIN, "xs\n\n", dir.path());
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(dir.read("xs"),
            "  1001.80c    0.999167     1001.ACE 0 1   1    8177     0     0 2.530E-08xxxxxxx\n");
  EXPECT_EQ(r.out, "  1001     1001.ACE Kelmoran Completed\n");

  r = run(KELMORAN_BIN, "short \nU235\n", dir.path());
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(dir.read("short"), "  1001.80c    0.999167     U235.ACE 0 1   1    817" + std::string(30, ' ') + "\n");
}

// Opening creates a missing file, so both cases reach the same failed read. It comes before the
// write, which leaves the file empty.
TEST(Kelmoran, MissingOrEmptyFileEndsAtItsEnd) {
  for (bool missing : {true, false}) {
    ScratchDir dir;
    if (!missing) dir.write("xs", "");
    auto r = run(KELMORAN_BIN, "xs\nU235\n", dir.path());
    EXPECT_EQ(r.exit_code, 12);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("end of file"), std::string::npos) << r.err;
    EXPECT_TRUE(dir.exists("xs"));
    EXPECT_EQ(dir.read("xs"), "");
  }
}

// Both answers are read before the file is opened, so running out of input leaves its line
// untouched.
TEST(Kelmoran, InputEndsBeforeTheSecondAnswer) {
  ScratchDir dir;
  dir.write("xs", njoy_line + "\n");
  auto r = run(KELMORAN_BIN, "xs\n", dir.path());
  EXPECT_EQ(r.exit_code, 12);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(dir.read("xs"), njoy_line + "\n");
}

// The blank name matters only at the open, after the table name has been read; the file name is
// therefore the third line of input.
TEST(Kelmoran, BlankFirstAnswerAsksForTheName) {
  ScratchDir dir;
  dir.write("xs", njoy_line + "\n");
  auto r = run(KELMORAN_BIN, "\nU235\nxs\n", dir.path());
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.out, "Please enter file name\n UNIT 1:\n  1001     U235.ACE Kelmoran Completed\n");
  EXPECT_EQ(dir.read("xs"), rewritten(njoy_line, "    U235.ACE"));
}

TEST(Kelmoran, RefusedFileName) {
  // Both names fit the six columns read for them, so the open gets them whole. It fails before
  // creating anything, unlike the open of a missing file with an acceptable name.
  for (const char* name : {"abcde/", " /xs"}) {
    SCOPED_TRACE(name);
    ScratchDir dir;
    auto r = run(KELMORAN_BIN, std::string(name) + "\nU235\n", dir.path());
    EXPECT_EQ(r.exit_code, 8);
    EXPECT_EQ(r.out, "");
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
  }
}

}  // namespace
