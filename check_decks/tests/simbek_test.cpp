// End-to-end runs of simbek: the dialog, the typed ZA and temperature, the four decks of the
// evaluation check and the failure paths; and its run after one of vutro.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "check_decks/tests/deck_test_support.hpp"
#include "check_decks/tests/simbek_fixture.hpp"
#include "common/testing/run_program.hpp"

namespace {

using deck_test::padded;
using deck_test::record;
using deck_test::sp;
using suite_test::run;
using suite_test::ScratchDir;
using simbek_test::dialog;
using simbek_test::expect_four_decks;
using simbek_test::expected_kolden;

// The three answer lines in the order simbek asks for them; the file name is fixed, so a test must
// create fe56.endf itself unless it wants the open to fail.
std::string answers(std::string_view za, std::string_view temperature) {
  return "fe56.endf\n" + std::string(za) + "\n" + std::string(temperature) + "\n";
}

TEST(Simbek, WritesTheFourDecksOfTheEvaluationCheck) {
  ScratchDir dir;
  dir.write("fe56.endf", "x\n");
  auto r = run(SIMBEK_BIN, answers("26056", "293.6"), dir.path());
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.out, dialog + "\n");
  EXPECT_EQ(r.err, "");
  expect_four_decks(dir);
  // decks_present reports names in the order of deck_names(), so the expected list has to follow
  // that order too.
  EXPECT_EQ(deck_test::decks_present(dir),
            (std::vector<std::string>{"KOLDEN.INP", "MASHUR.INP", "VORTA1.INP", "DUNMERAK.INP"}));
  EXPECT_EQ(dir.read("fe56.endf"), "x\n");
}

TEST(Simbek, ExistingLongerDecksAreCutToTheNewRecords) {
  ScratchDir dir;
  dir.write("fe56.endf", "x\n");
  // Twenty-five old records exceed the length of every new deck, so a file overwritten without
  // being cut would keep a visible tail.
  for (const char* name : {"KOLDEN.INP", "MASHUR.INP", "VORTA1.INP", "DUNMERAK.INP"}) dir.write(name, deck_test::old_deck(25));
  auto r = run(SIMBEK_BIN, answers("26056", "293.6"), dir.path());
  EXPECT_EQ(r.exit_code, 0);
  expect_four_decks(dir);
}

// The shared decks are replaced; vutro's GARNO, HOPSIN and BELTRIS stay as that run left them.
TEST(Simbek, RunAfterVutroLeavesTheAceCheckDecks) {
  ScratchDir dir;
  // The second header line puts the MAT number in columns 77 to 80, behind 76 blanks.
  dir.write("tape.ace", " 94238.00c  236.167000  2.5852E-08\n" + sp(76) + "1050\n");
  dir.write("fe56.endf", "x\n");
  ASSERT_EQ(run(VUTRO_BIN, "tape.ace\nfe56.endf\n", dir.path()).exit_code, 0);
  const std::string garno = dir.read("GARNO.INP"), hopsin = dir.read("HOPSIN.INP"), beltris = dir.read("BELTRIS.INP");
  // Makes sure vutro's KOLDEN differs from simbek's; otherwise the later comparison could pass
  // without the deck having been replaced.
  ASSERT_NE(dir.read("KOLDEN.INP"), expected_kolden);
  auto r = run(SIMBEK_BIN, answers("26056", "293.6"), dir.path());
  EXPECT_EQ(r.exit_code, 0);
  expect_four_decks(dir);
  EXPECT_EQ(dir.read("GARNO.INP"), garno);
  EXPECT_EQ(dir.read("HOPSIN.INP"), hopsin);
  EXPECT_EQ(dir.read("BELTRIS.INP"), beltris);
}

// The typed ZA, right-justified and otherwise unchanged, wherever the decks carry it.
TEST(Simbek, ZaTextIsTheTypedZaRightJustified) {
  // Only six columns are read before the shift. "1234567" loses its 7, and "  ab  cd" is cut to "
  // ab  ", whose trailing blanks then move to the front. Blanks inside the text stay, as in "92
  // 235", and an empty answer gives six blanks.
  const std::pair<std::string, std::string> cases[] = {
      {"26056", " 26056"}, {"1001", "  1001"}, {" 8016", "  8016"}, {"1234567", "123456"},
      {"92 235", "92 235"}, {"", sp(6)},         {"Fe56", "  Fe56"}, {"  ab  cd", "    ab"},
  };
  for (const auto& [typed, za6] : cases) {
    SCOPED_TRACE("[" + typed + "]");
    ScratchDir dir;
    dir.write("fe56.endf", "x\n");
    auto r = run(SIMBEK_BIN, answers(typed, "293.6"), dir.path());
    EXPECT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(record(dir, "KOLDEN.INP", 4), za6);
    EXPECT_EQ(record(dir, "MASHUR.INP", 4), sp(5) + za6);
    EXPECT_EQ(record(dir, "VORTA1.INP", 4), sp(5) + za6);
    EXPECT_EQ(record(dir, "DUNMERAK.INP", 4), za6 + " 1  1" + sp(11) + za6 + "99999");
  }
}

// The temperature goes as read into the F11.1 field of VORTA1.
TEST(Simbek, TemperatureAsTyped) {
  // The answer is read from twelve columns, so "300" behind twelve blanks reads as zero and the x
  // in column 13 is ignored. Blanks between digits are skipped ("1 2 3" is 123), and an exponent
  // may have its sign alone. 99999999 becomes 100000000 in single precision and just fits the
  // field; 1.0E9 and -1.0E8 need twelve columns and give asterisks. The tie 0.25 is written as
  // 0.3, away from zero.
  const std::pair<std::string, std::string> cases[] = {
      {"293.6", "293.6"},          {"300", "300.0"},         {"2.936+2", "293.6"},
      {"", "0.0"},                 {sp(12) + "300", "0.0"},  {"0.25", "0.3"},
      {"-0.25", "-0.3"},           {"-12.5", "-12.5"},       {"1 2 3", "123.0"},
      {"99999999.", "100000000.0"}, {"1.0E9", std::string(11, '*')}, {"-1.0E8", std::string(11, '*')},
      {"293.6       x", "293.6"},
  };
  for (const auto& [typed, written] : cases) {
    SCOPED_TRACE("[" + typed + "]");
    ScratchDir dir;
    dir.write("fe56.endf", "x\n");
    auto r = run(SIMBEK_BIN, answers("26056", typed), dir.path());
    EXPECT_EQ(r.exit_code, 0) << r.err;
    // Column 11 holds the 1, eleven columns are skipped, and the temperature is right-justified in
    // the next eleven; `written` must not exceed eleven characters or the subtraction wraps.
    EXPECT_EQ(record(dir, "VORTA1.INP", 1), sp(10) + "1" + sp(11) + sp(11 - written.size()) + written);
  }
}

// A temperature that does not read, standard input that ends early, a missing evaluation:
// no deck is written, and decks of an earlier run stay as they were.
TEST(Simbek, Failures) {
  struct Case {
    const char* what;
    std::string input;
    bool evaluation;
    int exit_code;
    std::string out;
  };
  const std::string failure = "\n  Fatal error accesing ENDF file " + padded("fe56.endf") + "\n";
  // Exit codes tell the causes apart: 4 for malformed input, 8 for a value out of range, 12 for
  // the end of input, and 0 for a missing evaluation, which simbek reports itself. The last case
  // fixes the order: the temperature is read before the evaluation is opened, so its error comes
  // first and no failure line appears.
  const Case cases[] = {
      {"malformed temperature", answers("26056", "29x.6"), true, 4, dialog + "\n"},
      {"temperature beyond single range", answers("26056", "1.0E39"), true, 8, dialog + "\n"},
      {"no answer", "", true, 12, " \n  Entry  ENDF file name: \n"},
      {"no ZA", "fe56.endf\n", true, 12, " \n  Entry  ENDF file name: \n  Entry ZA number: \n"},
      {"no temperature", "fe56.endf\n26056\n", true, 12, dialog + "\n"},
      {"evaluation missing", answers("26056", "293.6"), false, 0, dialog + failure},
      {"evaluation missing, bad temperature first", answers("26056", "x"), false, 4, dialog + "\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchDir dir;
    if (c.evaluation) dir.write("fe56.endf", "x\n");
    // An old VORTA1 shows both that no other deck appears and that an existing one is not even
    // opened for writing, which would cut it.
    dir.write("VORTA1.INP", "earlier run\n");
    auto r = run(SIMBEK_BIN, c.input, dir.path());
    EXPECT_EQ(r.exit_code, c.exit_code) << r.err;
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(deck_test::decks_present(dir), std::vector<std::string>{"VORTA1.INP"});
    EXPECT_EQ(dir.read("VORTA1.INP"), "earlier run\n");
  }
}

TEST(Simbek, FailureLineIsNinetyFourColumns) {
  ScratchDir dir;
  const std::string name = std::string(58, 'n') + "  ";  // trailing blanks stay in the line
  auto r = run(SIMBEK_BIN, name + "\n26056\n300\n", dir.path());
  EXPECT_EQ(r.exit_code, 0);
  // The message text takes 33 columns and the name all 60 of its own, 58 letters and two blanks,
  // which makes 93.
  const std::string line = "  Fatal error accesing ENDF file " + name;
  EXPECT_EQ(line.size(), 93u);
  EXPECT_EQ(r.out, dialog + "\n" + line + "\n");
}

}  // namespace
