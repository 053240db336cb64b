// tovesk on a merged file of 10 000 decks: every deck file written with its own lines, and the
// total on the console.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "common/testing/run_program.hpp"
#include "njoy_splitter/tests/tovesk_run.hpp"

namespace {

using namespace tovesk_test;

constexpr int decks = 10000;

// Padding to five digits gives every deck up to 10000 a name of the same length.
std::string deck_name(int d) {
  char s[16];
  std::snprintf(s, sizeof s, "DECK%05d", d);
  return s;
}

TEST(LargeInput, TenThousandDecks) {
  ScratchDir dir;
  std::string merged = "merged decks, a title   \n";
  std::vector<std::string> deck_files, contents;
  for (int d = 1; d <= decks; ++d) {
    const std::string name = deck_name(d), number = std::to_string(d);
    const std::string marker = "-- " + name + " deck number " + number;
    const std::string cut = "0123456789" + std::string(70, 'x');
    // Each line after the marker meets one copying rule: trailing blanks go, an empty line becomes
    // a single blank, the dropped marker leaves no trace, and text beyond column 80 is cut.
    merged += marker + "\n" + padded("moder", 80) + "\n -21 -" + number + "/   \n\n" +
              "--       dropped marker, text from column 10\n" + cut + "beyond column 80\n" + "stop\n";
    deck_files.push_back(name + ".NJI");
    // The marker line alone keeps its padding to 80 columns.
    contents.push_back(padded(marker, 80) + "\nmoder\n -21 -" + number + "/\n \n" + cut + "\nstop\n");
  }
  dir.write("quornji.inp", merged);

  // Two empty answers keep the default master file and select every deck.
  auto r = tovesk(dir, "", "", 120);
  ASSERT_FALSE(r.timed_out);
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.err, completed);
  EXPECT_EQ(r.out, console("quornji.inp", deck_files));
  // The count keeps its four columns: beyond 9999 they hold asterisks.
  EXPECT_TRUE(r.out.ends_with("Total number of files written : ****\n"));
  // The two extra files are the master file and dflt.2, which takes the lines before the first
  // marker.
  EXPECT_EQ(files_in(dir).size(), decks + 2u);
  EXPECT_EQ(dir.read("dflt.2"), "merged decks, a title\n");
  int wrong = 0;
  for (int d = 0; d < decks; ++d) {
    const std::string& file = deck_files[static_cast<std::size_t>(d)];
    if (dir.exists(file) && dir.read(file) == contents[static_cast<std::size_t>(d)]) continue;
    // Only the first three differences are reported one by one; the count checked at the end still
    // covers them all.
    if (++wrong <= 3) ADD_FAILURE() << file << " is missing or differs";
  }
  EXPECT_EQ(wrong, 0);
}

}  // namespace
