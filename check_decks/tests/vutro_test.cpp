// End-to-end runs of vutro: the dialog, the ACE header reading, the six decks of the ACE
// check, the temperature in kelvin and the failure paths.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "check_decks/tests/deck_test_support.hpp"
#include "check_decks/tests/vutro_fixture.hpp"
#include "common/field_edit.hpp"
#include "common/testing/run_program.hpp"

namespace {

using deck_test::padded;
using deck_test::record;
using deck_test::sp;
using suite_test::run;
using suite_test::ScratchDir;
using vutro_test::answers;
using vutro_test::Deck;
using vutro_test::dialog;
using vutro_test::expect_decks;
using vutro_test::expected_decks;
using vutro_test::header;
using vutro_test::table_and_evaluation;

TEST(Vutro, WritesTheSixDecksOfTheAceCheck) {
  ScratchDir dir;
  table_and_evaluation(dir);
  const std::string table = dir.read("tape26.ace");
  auto r = run(VUTRO_BIN, answers, dir.path());
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.out, dialog + "\n");
  EXPECT_EQ(r.err, "");
  expect_decks(dir, expected_decks());
  EXPECT_FALSE(dir.exists("DUNMERAK.INP"));
  EXPECT_EQ(dir.read("tape26.ace"), table);  // read only, never cut
  EXPECT_EQ(dir.read("t404.endf"), "any content passes the check\n");
}

TEST(Vutro, ExistingLongerDecksAreCutToTheNewRecords) {
  ScratchDir dir;
  table_and_evaluation(dir);
  for (const Deck& d : expected_decks()) dir.write(d.name, deck_test::old_deck(30));
  auto r = run(VUTRO_BIN, answers, dir.path());
  EXPECT_EQ(r.exit_code, 0);
  expect_decks(dir, expected_decks());
}

// Answers in CRLF form, a name longer than 60 columns, a name with a leading blank.
TEST(Vutro, AnswersAreTheFirstSixtyColumnsOfTheirLines) {
  ScratchDir dir;
  const std::string long_name = std::string(60, 'a');
  dir.write(long_name, header("  2.5852E-08"));
  dir.write(" lead.endf", "x\n");
  auto r = run(VUTRO_BIN, long_name + "IGNORED.ace\r\n lead.endf   \r\n", dir.path());
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.out, dialog + "\n");
  EXPECT_EQ(record(dir, "HOPSIN.INP", 1), long_name);
  EXPECT_EQ(record(dir, "KOLDEN.INP", 2), padded(" lead.endf"));
}

// An all-blank answer leaves the name to the I/O layer's question on the console, which
// takes the next line of standard input; when that has ended the run ends instead.
TEST(Vutro, BlankAceAnswerAsksForTheFileName) {
  ScratchDir dir;
  table_and_evaluation(dir);
  const std::string question = "\nPlease enter file name\n UNIT 1:";
  auto r = run(VUTRO_BIN, "\nt404.endf\ntape26.ace\n", dir.path());
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.out, dialog + question + "\n");
  EXPECT_EQ(record(dir, "HOPSIN.INP", 1), sp(60));
  EXPECT_EQ(record(dir, "VORTA1.INP", 1), sp(10) + "1" + sp(17) + "300.0");

  ScratchDir ended;
  table_and_evaluation(ended);
  r = run(VUTRO_BIN, "   \nt404.endf\n", ended.path(), 5);
  EXPECT_FALSE(r.timed_out);
  EXPECT_EQ(r.exit_code, 12);
  EXPECT_EQ(r.out, dialog + question + "\n");
  EXPECT_TRUE(deck_test::decks_present(ended).empty());
}

// The header fields as they stand: ZA text, kT field and MAT text.
TEST(Vutro, HeaderFieldsReachTheDecks) {
  struct Case {
    std::string line1, line2;
    std::string kolden4, mashur4, vorta1_1, beltris8_start;
  };
  const Case cases[] = {
      // Identifier after two blanks: ZA6 is two blanks and 1001.
      {"  1001.80c    0.999167  2.5301E-08   12/13/12", sp(76) + " 125", "   125", sp(7) + "1001",
       sp(10) + "1" + sp(17) + "293.6", "  1001 1  1" + sp(11) + "  100199999"},
      // Identifier from column 1: ZA6 is 1001.8, carried unchanged.
      {"1001.80c      0.999167  8.6173E-08", sp(76) + "9999", "  9999", sp(5) + "1001.8",
       sp(10) + "1" + sp(16) + "1000.0", "1001.8 1  1" + sp(11) + "1001.899999"},
      // Exponent sign without letter, line 2 shorter than 77 columns: MAT4 is blank.
      {" 26056.00c  55.454000     6.8939-8", "short line 2", sp(6), sp(6) + "26056",
       sp(10) + "1" + sp(17) + "800.0", " 26056 1  1" + sp(11) + " 2605699999"},
      // Line 1 of 22 columns: the kT field is blank and reads as zero.
      {" 26056.00c  55.454000", sp(76) + "2631", "  2631", sp(6) + "26056", sp(10) + "1" + sp(19) + "0.0",
       " 26056 1  1"},
      // Letters in the ZA columns are not checked.
      {"Fe-56 .00c  55.454000 -2.5852E-08", sp(76) + "2631", "  2631", sp(5) + "Fe-56 ",
       sp(10) + "1" + sp(16) + "-300.0", "Fe-56  1  1" + sp(11) + "Fe-56 99999"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line1);
    ScratchDir dir;
    dir.write("tape26.ace", c.line1 + "\n" + c.line2 + "\n");
    dir.write("t404.endf", "");
    auto r = run(VUTRO_BIN, answers, dir.path());
    EXPECT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(record(dir, "KOLDEN.INP", 4), c.kolden4);
    EXPECT_EQ(record(dir, "MASHUR.INP", 4), c.mashur4);
    EXPECT_EQ(record(dir, "VORTA1.INP", 4), c.mashur4);
    EXPECT_EQ(record(dir, "VORTA1.INP", 1), c.vorta1_1);
    EXPECT_EQ(record(dir, "BELTRIS.INP", 8).substr(0, c.beltris8_start.size()), c.beltris8_start);
  }
}

std::string f11_1(float v) {
  std::string s;
  io::edit_fixed(s, v, 11, 1);
  return s;
}

// kT as nine digits without a point and an exponent with its sign alone: 12 columns that read
// back as exactly this single-precision value.
std::string kt_field(float kt) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.8E", static_cast<double>(kt));
  std::string s(buffer);  // d.ddddddddE-xx
  const std::string digits = s.substr(0, 1) + s.substr(2, 8);
  const int exponent = std::stoi(s.substr(11)) - 8;
  std::string field = digits + std::to_string(exponent);
  field.resize(12, ' ');
  return field;
}

TEST(Vutro, TemperatureTable) {
  const std::pair<std::string, std::string> cases[] = {
      {"  2.5301E-08", "293.6"}, {"  2.5852E-08", "300.0"}, {"  8.6173E-08", "1000.0"},
      {"  6.8939E-08", "800.0"}, {sp(12), "0.0"},
  };
  for (const auto& [kt, written] : cases) {
    SCOPED_TRACE(kt);
    ScratchDir dir;
    table_and_evaluation(dir, header(kt));
    auto r = run(VUTRO_BIN, answers, dir.path());
    EXPECT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(record(dir, "VORTA1.INP", 1), sp(10) + "1" + sp(11) + sp(11 - written.size()) + written);
  }
}

// kT values whose temperature lies next to a one-decimal rounding boundary, chosen so that
// dividing by 2.5852E-8, or rounding a product to single precision on the way, writes
// another decimal for some of them.
TEST(Vutro, ManyKtValuesAreRoundedOnceToSingle) {
  auto divided = [](float kt) { return static_cast<float>(static_cast<double>(kt) * 300.0 / 2.5852e-8); };
  auto single_steps = [](float kt) { return (kt * 300.0f) * 38681728.0f; };
  auto single_product = [](float kt) {
    return static_cast<float>(static_cast<double>(static_cast<float>(static_cast<double>(kt) * 300.0)) * 38681728.0);
  };
  std::vector<float> cases = {2.53010004e-08f, 1.0e-12f, 3.0e-6f};
  int beats_divided = 0, beats_single_steps = 0, beats_single_product = 0;
  for (int tenths = 10; tenths < 60000; tenths += 1499) {
    const float near = static_cast<float>((tenths + 0.5) / 10.0 * 2.5852e-8 / 300.0);
    for (float kt = std::nextafter(std::nextafter(near, 0.0f), 0.0f); kt <= std::nextafter(near, 1.0f);
         kt = std::nextafter(kt, 1.0f)) {
      const std::string right = f11_1(deck_test::exact_kelvin(kt));
      const bool a = f11_1(divided(kt)) != right, b = f11_1(single_steps(kt)) != right,
                 c = f11_1(single_product(kt)) != right;
      if (!(a || b || c)) continue;
      beats_divided += a;
      beats_single_steps += b;
      beats_single_product += c;
      cases.push_back(kt);
    }
  }
  ASSERT_GT(beats_divided, 0);
  ASSERT_GT(beats_single_steps, 0);
  ASSERT_GT(beats_single_product, 0);

  for (float kt : cases) {
    const std::string field = kt_field(kt);
    SCOPED_TRACE(field);
    float back = 0;
    ASSERT_EQ(io::read_real(field, 0, back), io::Condition::none);
    ASSERT_EQ(back, kt);
    ScratchDir dir;
    table_and_evaluation(dir, header(field));
    auto r = run(VUTRO_BIN, answers, dir.path());
    ASSERT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(dir.read("VORTA1.INP"),
              sp(10) + "1" + sp(11) + f11_1(deck_test::exact_kelvin(kt)) + "\nENDF6.MAS\nENDF6.VOR\n" + sp(6) + "94238\n \n \n");
  }
}

// F1 and F2: a 94-column line after the dialog, exit code 0, and no deck written: decks of an
// earlier run stay as they were.
TEST(Vutro, FailureLines) {
  const std::string ace_failure = "  Fatal error accessing ACE file ";
  const std::string endf_failure = "  Fatal error accesing ENDF file ";
  struct Case {
    const char* what;
    std::string table;  // empty: no ACE file
    bool evaluation;
    bool endf_directory = false;
    std::string line;
  };
  const Case cases[] = {
      {"both files missing", "", false, false, ace_failure + padded("tape26.ace")},
      {"malformed kT", header("  2.58x2E-08"), true, false, ace_failure + padded("tape26.ace")},
      {"kT beyond single range", header("  1.0000E+39"), true, false, ace_failure + padded("tape26.ace")},
      {"evaluation missing", header("  2.5852E-08"), false, false, endf_failure + padded("t404.endf")},
      {"evaluation is a folder", header("  2.5852E-08"), false, true, endf_failure + padded("t404.endf")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchDir dir;
    if (!c.table.empty()) dir.write("tape26.ace", c.table);
    if (c.evaluation) dir.write("t404.endf", "x\n");
    if (c.endf_directory) std::filesystem::create_directory(dir / "t404.endf");
    dir.write("KOLDEN.INP", "earlier run\n");
    auto r = run(VUTRO_BIN, answers, dir.path());
    EXPECT_EQ(r.exit_code, 0);
    EXPECT_EQ(c.line.size(), 93u);  // the record's blank is carriage control
    EXPECT_EQ(r.out, dialog + "\n" + c.line + "\n");
    EXPECT_EQ(deck_test::decks_present(dir), std::vector<std::string>{"KOLDEN.INP"});
    EXPECT_EQ(dir.read("KOLDEN.INP"), "earlier run\n");
  }
}

TEST(Vutro, AceFolderIsReportedAsTheAceFailure) {
  ScratchDir dir;
  std::filesystem::create_directory(dir / "tape26.ace");
  auto r = run(VUTRO_BIN, answers, dir.path());
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.out, dialog + "\n  Fatal error accessing ACE file " + padded("tape26.ace") + "\n");
}

// An ACE file that ends before its second line, or standard input that ends before an
// answer: the end-of-file diagnostic, exit code 12, no failure line, no deck.
TEST(Vutro, EndOfFileEndsTheRun) {
  struct Case {
    const char* what;
    std::string table;
    std::string input;
    std::string out;
  };
  const Case cases[] = {
      {"empty ACE file", "", answers, dialog + "\n"},
      {"ACE file of one line", header("  2.5852E-08").substr(0, header("  2.5852E-08").find('\n') + 1), answers, dialog + "\n"},
      {"one line without line end", " 94238.00c  236.167000  2.5852E-08", answers, dialog + "\n"},
      {"no answer", header("  2.5852E-08"), "", " \n  Entry  ACE file name: \n"},
      {"one answer", header("  2.5852E-08"), "tape26.ace\n", dialog + "\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchDir dir;
    dir.write("tape26.ace", c.table);
    dir.write("t404.endf", "x\n");
    auto r = run(VUTRO_BIN, c.input, dir.path());
    EXPECT_EQ(r.exit_code, 12);
    EXPECT_EQ(r.out, c.out);
    EXPECT_NE(r.err.find("end of file"), std::string::npos) << r.err;
    EXPECT_TRUE(deck_test::decks_present(dir).empty());
    EXPECT_EQ(dir.read("tape26.ace"), c.table);
  }
}

// A deck that cannot be created ends the run through the diagnostic; the decks before it
// are complete and the later ones are not written.
TEST(Vutro, DeckThatCannotBeCreated) {
  ScratchDir dir;
  table_and_evaluation(dir);
  std::filesystem::create_directory(dir / "GARNO.INP");
  auto r = run(VUTRO_BIN, answers, dir.path());
  EXPECT_EQ(r.exit_code, 12);
  EXPECT_NE(r.err.find("GARNO.INP"), std::string::npos) << r.err;
  const auto decks = expected_decks();
  expect_decks(dir, {decks[0], decks[1], decks[2]});
  EXPECT_FALSE(dir.exists("HOPSIN.INP"));
  EXPECT_FALSE(dir.exists("BELTRIS.INP"));
}

// The real ACE tables of the shared data folder, header fields as they stand in each.
TEST(Vutro, RealAceTables) {
  const std::filesystem::path data = suite_test::shared_data();
  if (data.empty()) GTEST_SKIP() << "no shared data folder";
  struct Case {
    const char* file;
    std::string za6, mat4, temperature;
  };
  const Case cases[] = {
      {"ace/njoy2016-test82-tape36.27058.01c.ace", " 27058", "2723", "293.6"},
      {"ace/njoy2016-test82-tape38.27458.01c.ace", " 27458", "2723", "293.6"},
      {"ace/njoy2016-test10-tape26.94238.00c.ace", " 94238", "1050", "300.0"},
      {"ace/njoy2016-test50-tape34.2004.10a.ace", "  2004", " 228", "0.0"},
      {"ace/acetk/2003.710nc", "2.0.0 ", "    ", "0.0"},
      {"ace/acetk/13027.24y", "13027.", "    ", "0.0"},
      {"ace/rmc/endfb7.1_nndc/H_001_293.6K.ace", "  1001", " 125", "293.6"},
      {"ace/rmc/endfb7.1_nndc/Eu_155_293.6K.ace", " 63155", "6337", "293.6"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const std::filesystem::path table = data / c.file;
    if (!std::filesystem::exists(table)) continue;
    const auto size = std::filesystem::file_size(table);
    ScratchDir dir;
    std::filesystem::create_symlink(table, dir / "table.ace");
    dir.write("eval.endf", "x\n");
    auto r = run(VUTRO_BIN, "table.ace\neval.endf\n", dir.path());
    EXPECT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(r.out, dialog + "\n");
    EXPECT_EQ(record(dir, "KOLDEN.INP", 4), "  " + c.mat4);
    EXPECT_EQ(record(dir, "MASHUR.INP", 4), sp(5) + c.za6);
    EXPECT_EQ(record(dir, "VORTA1.INP", 1), sp(10) + "1" + sp(11) + sp(11 - c.temperature.size()) + c.temperature);
    EXPECT_EQ(record(dir, "BELTRIS.INP", 8), c.za6 + " 1  1" + sp(11) + c.za6 + "99999" + sp(21) + "0" + sp(10) + "1");
    EXPECT_EQ(record(dir, "HOPSIN.INP", 1), padded("table.ace"));
    EXPECT_EQ(std::filesystem::file_size(table), size);
  }
}

}  // namespace
