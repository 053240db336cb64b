// pirlan on the real MATXS files beside the project, when they are there: each runs to its
// normal end with one material block per material.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/testing/run_program.hpp"

namespace {

// The search resumes one character after each hit, so overlapping matches count too.
std::size_t occurrences(const std::string& text, const std::string& what) {
  std::size_t n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

TEST(RealFiles, EachRunsToItsEnd) {
  std::filesystem::path folder = suite_test::shared_data() / "matxs";
  if (suite_test::shared_data().empty() || !std::filesystem::is_directory(folder)) GTEST_SKIP() << "no MATXS data files";
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    std::string name = entry.path().filename().string();
    SCOPED_TRACE(name);
    ++files;
    // Quotes keep a file name with blanks or commas together as one value in list-directed input.
    auto r = suite_test::run(PIRLAN_BIN, "'" + name + "'\n", folder);
    EXPECT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out.rfind(" PIRLAN - MATXS formatted file summary report\n", 0), 0u);
    std::size_t at = r.out.find(" number of materials: ");
    // Must stop the test here, since the position is used to cut out the number.
    ASSERT_NE(at, std::string::npos);
    // The label shows as 22 characters, followed by the eight-column count, whose leading blanks
    // stoul skips.
    std::size_t materials = std::stoul(r.out.substr(at + 22, 8));
    // The line feed in front ties each match to the start of a line.
    EXPECT_EQ(occurrences(r.out, "\nmaterial= "), materials);
    EXPECT_EQ(occurrences(r.out, "\nReference submaterial vector data for "), materials);
  }
  if (files == 0) GTEST_SKIP() << "no MATXS data files";
}

}  // namespace
