// The marker-line rules on single card images: which lines start a deck, the name's end,
// the deck file name and the selection by the user's answer.
#include "njoy_splitter/marker_line.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

using tovesk::Card;
using tovesk::FileName;

TEST(MarkerLine, WhichLinesAreMarkersAndWhichAreDropped) {
  struct Case {
    const char* line;
    bool marker;
    bool dropped;
  };
  const Case cases[] = {
      {"-- PU239 tape", true, false},
      {"--", true, true},                      // padded to 80 columns: "-- " and blanks
      {"-- ", true, true},
      {"--       text from column 10", true, true},
      {"--      x", true, false},              // column 9 holds text
      {"---x", false, false},
      {"--x", false, false},
      {" -- x", false, false},
      {"--\tx", false, false},                 // a tab is not a blank
      {"", false, false},
  };
  for (const Case& c : cases) {
    Card card(c.line);
    EXPECT_EQ(tovesk::is_marker(card), c.marker) << c.line;
    if (c.marker) {
      EXPECT_EQ(tovesk::is_dropped(card), c.dropped) << c.line;
    }
  }
}

TEST(MarkerLine, NameEndAndDeckFileName) {
  const std::string n36(36, 'n'), n37(37, 'n'), n38(38, 'n'), n39(39, 'n'), n40(40, 'n'), n41(41, 'n');
  const std::string n77(77, 'm');
  struct Case {
    std::string line;
    int icol;
    std::string file;
  };
  const Case cases[] = {
      {"-- PU239 and more text", 9, "PU239.NJI"},
      {"-- A", 5, "A.NJI"},
      {"--  ABC", 8, " ABC.NJI"},          // a blank column 4 belongs to the name
      {"-- X YZ", 5, "X.NJI"},             // column 5 blank: the name is column 4 alone
      {"--   Z", 5, " .NJI"},
      {"-- pu239", 9, "pu239.NJI"},         // the case is kept
      {"-- a\tb c", 7, "a\tb.NJI"},
      {"-- " + n36, 40, n36 + ".NJI"},
      {"-- " + n37 + " x", 41, n37 + ".NJ"},
      {"-- " + n38, 42, n38 + ".N"},
      {"-- " + n39, 43, n39 + "."},
      {"-- " + n40, 44, n40},
      {"-- " + n41, 45, n40},
      {"-- " + n77, 81, n77.substr(0, 40)},  // no blank in columns 5-80
      {"-- " + n77 + "beyond column 80", 81, n77.substr(0, 40)},
  };
  for (const Case& c : cases) {
    Card card(c.line);
    std::int32_t icol = tovesk::name_end(card);
    EXPECT_EQ(icol, c.icol) << c.line;
    EXPECT_EQ(tovesk::deck_file_name(card, icol), FileName(c.file)) << c.line;
  }
}

TEST(MarkerLine, SelectionByAnswer) {
  const std::string n40(40, 'n'), n41(41, 'n'), n77(77, 'm');
  struct Case {
    std::string line;
    std::string answer;
    bool selected;
  };
  const Case cases[] = {
      {"-- PU239 more text", "", true},
      {"-- PU239 more text", "PU239", true},
      {"-- PU239 more text", "PU239 and any text", true},
      {"-- PU239 more text", "PU23", false},
      {"-- PU239 more text", "PU2390", false},
      {"-- PU239 more text", "pu239", false},
      {"-- PU239 more text", " PU239", false},
      {"--  ABC", " ABC", true},
      {"--  ABC", "ABC", false},
      {"-- " + n40, n40, true},
      {"-- " + n41, n41.substr(0, 40), false},  // never selected by a non-blank answer
      {"-- " + n77, n77.substr(0, 40), false},
      {"-- " + n77, "", true},
  };
  for (const Case& c : cases) {
    Card card(c.line);
    EXPECT_EQ(tovesk::selects(FileName(c.answer), card, tovesk::name_end(card)), c.selected)
        << "line [" << c.line << "] answer [" << c.answer << "]";
  }
}

TEST(MarkerLine, DeckFileNamesThatLeaveTheFolder) {
  EXPECT_FALSE(tovesk::leaves_folder(FileName("PU239.NJI")));
  EXPECT_FALSE(tovesk::leaves_folder(FileName("...NJI")));
  EXPECT_TRUE(tovesk::leaves_folder(FileName("../up.NJI")));
  EXPECT_TRUE(tovesk::leaves_folder(FileName("/abs/x.NJI")));
  EXPECT_TRUE(tovesk::leaves_folder(FileName("ENDF\\B.NJI")));
}

}  // namespace
