// End-to-end runs of tovesk in a scratch folder: standard output, the stop text on standard
// error, every file written and the exit code.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "common/testing/run_program.hpp"
#include "njoy_splitter/tests/tovesk_run.hpp"

namespace {

namespace fs = std::filesystem;
using suite_test::ScratchDir;
using tovesk_test::completed;
using tovesk_test::console;
using tovesk_test::dialog;
using tovesk_test::files_in;
using tovesk_test::opened;
using tovesk_test::padded;
using tovesk_test::tovesk;

// Marker lines are written whole as 80-column cards, so they come out padded, while other lines
// lose their trailing blanks. A blank line still keeps column 1, which is why an empty line and
// one of six blanks both come back as a single blank.
TEST(Tovesk, SplitsEveryDeckAndSendsLinesBeforeTheFirstMarkerToTheDefaultFile) {
  ScratchDir dir;
  // 10 + 70 + 6 = 86 characters, so a card of 80 columns cuts off exactly "beyond".
  const std::string long_line = "0123456789" + std::string(70, 'x') + "beyond";
  dir.write("quornji.inp",
            "Merged decks   \n"
            "---- comment\n"
            "-- PU239 ace processing\n"
            "moder\n"
            " 20 -21/   \n"
            "\n"
            "      \n"
            "--x not a marker\n"
            " -- nor this\n"
            "--- nor this\n" +
                long_line + "\n" +
                "--\n"
                "--       dropped, text from column 10\n"
                "stop\n"
                "-- U235\n"
                "reconr\n");
  auto r = tovesk(dir, "", "");
  EXPECT_EQ(r.out, console("quornji.inp", {"PU239.NJI", "U235.NJI"}));
  EXPECT_EQ(r.err, completed);
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(files_in(dir), (std::set<std::string>{"quornji.inp", "dflt.2", "PU239.NJI", "U235.NJI"}));
  // "---- comment" stays here because two hyphens alone do not make a marker; a blank must follow
  // them.
  EXPECT_EQ(dir.read("dflt.2"), "Merged decks\n---- comment\n");
  EXPECT_EQ(dir.read("PU239.NJI"), padded("-- PU239 ace processing", 80) +
                                       "\nmoder\n 20 -21/\n \n \n--x not a marker\n -- nor this\n--- nor this\n" +
                                       long_line.substr(0, 80) + "\nstop\n");
  EXPECT_EQ(dir.read("U235.NJI"), padded("-- U235", 80) + "\nreconr\n");
}

TEST(Tovesk, DefaultFileOnlyWhenLinesComeBeforeTheFirstMarker) {
  {  // First line a marker: an existing dflt.2 stays as it was.
    // The first marker closes channel 2 before anything has used it, and that close must neither
    // create nor empty dflt.2.
    ScratchDir dir;
    dir.write("dflt.2", "older\ncontent\n");
    dir.write("quornji.inp", "-- A\nline\n");
    auto r = tovesk(dir, "", "");
    EXPECT_EQ(r.out, console("quornji.inp", {"A.NJI"}));
    EXPECT_EQ(dir.read("dflt.2"), "older\ncontent\n");
    EXPECT_EQ(dir.read("A.NJI"), padded("-- A", 80) + "\nline\n");
  }
  {  // No marker at all: everything goes to dflt.2, which is cut after it.
    ScratchDir dir;
    // Eight old lines against three new ones: a file that was merely overwritten in place would
    // still end in 4 to 8.
    dir.write("dflt.2", "1\n2\n3\n4\n5\n6\n7\n8\n");
    dir.write("quornji.inp", "one   \n\ntwo\n");
    auto r = tovesk(dir, "", "");
    EXPECT_EQ(r.out, console("quornji.inp", {}));
    EXPECT_EQ(r.err, completed);
    EXPECT_EQ(dir.read("dflt.2"), "one\n \ntwo\n");
  }
  {  // Lines before the first marker are written also when one deck is asked for.
    ScratchDir dir;
    dir.write("quornji.inp", "title\n-- A\na\n-- B\nb\n");
    // Output starts switched on and only a marker that is not selected turns it off, so "title" is
    // written before the answer "B" has any effect.
    auto r = tovesk(dir, "", "B");
    EXPECT_EQ(r.out, console("quornji.inp", {"B.NJI"}));
    EXPECT_EQ(files_in(dir), (std::set<std::string>{"quornji.inp", "dflt.2", "B.NJI"}));
    EXPECT_EQ(dir.read("dflt.2"), "title\n");
  }
}

// The first read already meets the end of the file. The closing step still runs on the unused
// output channel, so this also checks that it leaves no dflt.2 behind.
TEST(Tovesk, EmptyMasterFileCreatesNothing) {
  ScratchDir dir;
  dir.write("merged", "");
  auto r = tovesk(dir, "merged", "");
  EXPECT_EQ(r.out, console("merged", {}));
  EXPECT_EQ(r.err, completed);
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(files_in(dir), std::set<std::string>{"merged"});
}

// A master file that will not open is an ordinary stop: the message goes to standard output,
// standard error stays empty and the exit code is 0. The run ends before channel 2 is touched, so
// only the folder made here remains.
TEST(Tovesk, MasterFileThatCannotBeOpened) {
  // The program's text starts with a blank in column 1; on the console that column controls the
  // line feed, hence the newline in its place.
  const std::string error = "\nTOVESK ERROR - No Merged NJOY input  : ";
  struct Case {
    std::string answer;
    std::string shown;
  };
  const Case cases[] = {
      {"", "quornji.inp"},
      {"missing.inp", "missing.inp"},
      {"abc /x", "abc /x"},  // a slash after a blank: the name is refused
      {"sub", "sub"},        // a folder
  };
  for (const Case& c : cases) {
    ScratchDir dir;
    fs::create_directory(dir / "sub");
    auto r = tovesk(dir, c.answer, "");
    EXPECT_EQ(r.out, dialog + error + padded(c.shown, 40) + "\n") << c.answer;
    EXPECT_EQ(r.err, "") << c.answer;
    EXPECT_EQ(r.exit_code, 0) << c.answer;
    EXPECT_EQ(files_in(dir), std::set<std::string>{"sub"}) << c.answer;
  }
}

// Leading blanks belong to the name. Both files exist, so a program that trimmed the answer would
// open the other one and write B.NJI instead of failing to open.
TEST(Tovesk, FirstAnswerNamesTheMasterFileAsTyped) {
  ScratchDir dir;
  dir.write(" lead.inp", "-- A\n");
  dir.write("lead.inp", "-- B\n");
  // Columns beyond 40 of an answer are not read.
  auto r = tovesk(dir, " lead.inp" + std::string(31, ' ') + "ignored", "");
  EXPECT_EQ(r.out, console(" lead.inp", {"A.NJI"}));
  EXPECT_TRUE(dir.exists("A.NJI"));
  EXPECT_FALSE(dir.exists("B.NJI"));
}

// The answer must equal the whole deck name, case included: "PU23" does not match PU239, and PU239
// does not match PU2390. Text after a blank in the answer is disregarded. An answer that matches
// nothing is no error; the run completes with a count of zero.
TEST(Tovesk, SecondAnswerSelectsOneDeck) {
  // The second deck also holds a dropped marker, which must not switch output back on while that
  // deck is passed over: "q2" stays unwritten when PU239 is asked for.
  const std::string merged =
      "-- PU239 plutonium\np1\n--\np2\n"
      "-- PU2390\nq\n--       dropped\nq2\n"
      "-- pu239\nr\n";
  struct Case {
    std::string answer;
    std::vector<std::string> decks;
  };
  const Case cases[] = {
      {"PU239", {"PU239.NJI"}},
      {"PU239 followed by text", {"PU239.NJI"}},
      {"PU2390", {"PU2390.NJI"}},
      {"PU23", {}},
      {" PU239", {}},
      {"pu239", {"pu239.NJI"}},
  };
  for (const Case& c : cases) {
    ScratchDir dir;
    dir.write("quornji.inp", merged);
    auto r = tovesk(dir, "", c.answer);
    EXPECT_EQ(r.out, console("quornji.inp", c.decks)) << c.answer;
    EXPECT_EQ(r.err, completed);
    std::set<std::string> expected{"quornji.inp"};
    expected.insert(c.decks.begin(), c.decks.end());
    EXPECT_EQ(files_in(dir), expected) << c.answer;
  }
  ScratchDir dir;
  dir.write("quornji.inp", merged);
  tovesk(dir, "", "PU239");
  // The dropped marker leaves the rest of the deck in it; the next deck is passed over.
  EXPECT_EQ(dir.read("PU239.NJI"), padded("-- PU239 plutonium", 80) + "\np1\np2\n");
}

// A file name has 40 columns, extension included. 37 characters leave room for ".NJ" only, 40
// leave none, and longer names are cut to 40. Column 4 belongs to the name even when blank, so "--
// ABC" gives " ABC.NJI" and "--   Z" gives " .NJI", its name ending at the blank in column 5.
TEST(Tovesk, LongNamesAndBlankColumnFour) {
  const std::string n37(37, 'a'), n40(40, 'b'), n41(41, 'c'), n77(77, 'd');
  const std::string merged = "-- " + n37 + "\n1\n-- " + n40 + " x\n2\n-- " + n41 + "\n3\n-- " + n77 +
                             "\n4\n--  ABC\n5\n--   Z\n6\n";
  ScratchDir dir;
  dir.write("quornji.inp", merged);
  auto r = tovesk(dir, "", "");
  const std::vector<std::string> decks{n37 + ".NJ", n40, n41.substr(0, 40), n77.substr(0, 40), " ABC.NJI", " .NJI"};
  EXPECT_EQ(r.out, console("quornji.inp", decks));
  EXPECT_EQ(dir.read(n37 + ".NJ"), padded("-- " + n37, 80) + "\n1\n");
  EXPECT_EQ(dir.read(n40), padded("-- " + n40 + " x", 80) + "\n2\n");
  EXPECT_EQ(dir.read(n41.substr(0, 40)), padded("-- " + n41, 80) + "\n3\n");
  // 3 + 77 characters fill the card exactly, so this marker needs no padding.
  EXPECT_EQ(dir.read(n77.substr(0, 40)), "-- " + n77 + "\n4\n");
  EXPECT_EQ(dir.read(" ABC.NJI"), padded("--  ABC", 80) + "\n5\n");
  EXPECT_EQ(dir.read(" .NJI"), padded("--   Z", 80) + "\n6\n");

  // An answer holds 40 columns too, but it is compared with the name on the marker line, not with
  // the cut file name. The 41 and 77 character names therefore cannot be selected, although their
  // files are named exactly like the answers given here.
  for (const std::string& answer : {n40, n41.substr(0, 40), n77.substr(0, 40), std::string(" ABC")}) {
    ScratchDir one;
    one.write("quornji.inp", merged);
    auto r1 = tovesk(one, "", answer);
    std::vector<std::string> expected;
    if (answer == n40) expected = {n40};
    if (answer == " ABC") expected = {" ABC.NJI"};
    EXPECT_EQ(r1.out, console("quornji.inp", expected)) << answer;
  }
}

// Each marker opens its file afresh, so the last deck of a name replaces the earlier one, yet both
// are announced and counted. The older file is the longer one, so leftover lines would show.
TEST(Tovesk, RepeatedNameAndLongerOldDeckFile) {
  ScratchDir dir;
  dir.write("A.NJI", "an older deck\nof\nmany\nlines\nthat\nare\nlonger\n");
  dir.write("quornji.inp", "-- A first\nfirst deck\n-- A second\nsecond\n");
  auto r = tovesk(dir, "", "");
  EXPECT_EQ(r.out, console("quornji.inp", {"A.NJI", "A.NJI"}));
  EXPECT_EQ(dir.read("A.NJI"), padded("-- A second", 80) + "\nsecond\n");
}

TEST(Tovesk, AwkwardBytesAreCopiedAsCharacters) {
  ScratchDir dir;
  using namespace std::string_literals;
  // The s suffix keeps the embedded NULs; a plain literal would end at the first. Only blanks are
  // trimmed, so a trailing tab or NUL survives, while a carriage return before the line end goes.
  // A tab in column 3 makes no marker, and the unterminated last line gains a newline.
  dir.write("quornji.inp", "-- A\r\nwith cr   \r\ntab\tinside\t\nnul\0byte \0 \n\tlead tab\n--\t tab marker\nlast line"s);
  auto r = tovesk(dir, "", "");
  EXPECT_EQ(r.out, console("quornji.inp", {"A.NJI"}));
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(dir.read("A.NJI"), padded("-- A", 80) +
                                   "\nwith cr\ntab\tinside\t\nnul\0byte \0\n\tlead tab\n--\t tab marker\nlast line\n"s);
}

// Exit code 12 means the open itself failed, 8 that the name was refused before any open.
TEST(Tovesk, DeckFileThatCannotBeOpenedEndsTheRun) {
  using namespace std::string_literals;
  struct Case {
    std::string name;
    int exit_code;
  };
  ScratchDir dir;
  const Case cases[] = {
      {"sub", 12},  // a folder "sub.NJI" is in the way
      {"nul\0name"s, 12},
      {"../up", 8},  // names that lead out of the folder
      {(dir / "abs").string(), 8},
      {" /x", 8},
  };
  for (const Case& c : cases) {
    // The cases share one folder because the absolute name in the table needs its path beforehand,
    // so each case starts by emptying it.
    for (const auto& e : fs::directory_iterator(dir.path())) fs::remove_all(e.path());
    fs::create_directory(dir / "sub.NJI");
    dir.write("quornji.inp", "-- A\nkept\n-- " + c.name + "\nlost\n");
    auto r = tovesk(dir, "", "");
    EXPECT_EQ(r.exit_code, c.exit_code) << c.name;
    // The failing deck is not announced, as its line is written only after a successful open, and
    // the total never appears.
    EXPECT_EQ(r.out, opened("quornji.inp", {"A.NJI"}) + "\n") << c.name;
    EXPECT_TRUE(r.err.starts_with("tovesk: ")) << r.err;
    // The deck before the bad name is closed before the new name is checked, so it is complete.
    EXPECT_EQ(dir.read("A.NJI"), padded("-- A", 80) + "\nkept\n") << c.name;
    EXPECT_EQ(files_in(dir), (std::set<std::string>{"quornji.inp", "A.NJI", "sub.NJI"})) << c.name;
  }
  EXPECT_FALSE(fs::exists(dir.path().parent_path() / "up.NJI"));
}

TEST(Tovesk, StandardInputEndingBeforeAnAnswer) {
  // Input ends at the first question, then at the second. Both answers are read before the master
  // file is opened, so nothing is written in either case.
  for (const char* input : {"", "quornji.inp\n"}) {
    ScratchDir dir;
    dir.write("quornji.inp", "-- A\n");
    auto r = suite_test::run(TOVESK_BIN, input, dir.path());
    EXPECT_EQ(r.exit_code, 12) << input;
    EXPECT_NE(r.err.find("end of file"), std::string::npos) << input;
    EXPECT_EQ(files_in(dir), std::set<std::string>{"quornji.inp"}) << input;
  }
}

}  // namespace
