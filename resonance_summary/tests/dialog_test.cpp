// The dialog as the console shows it: greeting, the three prompt blocks and the blocks that
// come back when a file does not open.
#include <gtest/gtest.h>

#include "common/testing/run_program.hpp"
#include "dralum_run.hpp"
#include "endf_tape.hpp"

namespace {

using suite_test::ScratchDir;

const std::string greeting =
    "DRALUM: Retrieve data from From File 2 \n"
    "=======================================\n";

// The prompt shows a name in a field of 40 columns, so a shorter one is filled with blanks to
// match byte for byte.
std::string padded(std::string_view name) {
  std::string s(name);
  s.resize(40, ' ');
  return s;
}

// One prompt block as shown, from the line feed that ends the line before it.
std::string block(std::string_view title, std::string_view name) {
  return "\n   " + std::string(title) +
         "\n   ----------------------------------  "
         "\n                    Default file name: " +
         padded(name) + "\n       Enter new name (enter=default): ";
}
std::string library_block(std::string_view name) { return block("Define Evaluated Nuclear Data Lib.: ", name); }
std::string table_block(std::string_view name) { return block("Define Output File Name (MF2 file): ", name); }
std::string log_block(std::string_view name) { return block("Define   LOG  File Name (LOG file): ", name); }

// One card with MAT -1 and nothing after it: a run on it must give a table of the header alone and
// a log of the identification line alone.
const std::string empty_tape = dralum_test::Tape(" empty", -1).str();

TEST(Dialog, DefaultsAndBlankAnswers) {
  // Empty lines, short blank lines and one of 50 blanks, longer than the name field, must all
  // select the defaults.
  for (std::string answers : {std::string("\n\n\n"), "   \n \n" + std::string(50, ' ') + "\n"}) {
    ScratchDir dir;
    dir.write("ENDF.DAT", empty_tape);
    auto r = suite_test::run(DRALUM_BIN, answers, dir.path());
    EXPECT_EQ(r.exit_code, 0);
    // A prompt ends without a line feed and the piped answers are not echoed, so the closing line
    // feed ends the last prompt's line.
    EXPECT_EQ(r.out, greeting + library_block("ENDF.DAT") + table_block("ENDF.MF2") + log_block("DRALUM.LOG") + "\n");
    EXPECT_EQ(dir.read("ENDF.MF2"), dralum_test::table_header);
    EXPECT_EQ(dir.read("DRALUM.LOG"), dralum_test::tpid_line(" empty"));
  }
}

TEST(Dialog, AnswersGiveTheirFirstFortyCharactersLeadingBlanksIncluded) {
  ScratchDir dir;
  const std::string forty = "a-library-name-of-exactly-forty-chars.tp";
  ASSERT_EQ(forty.size(), 40u);
  dir.write(forty, empty_tape);
  // The first answer runs on past column 40; the library is found only if "-and-more" is dropped.
  auto r = suite_test::run(DRALUM_BIN, forty + "-and-more\n  table.txt\nlog.txt\n", dir.path());
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.out, greeting + library_block("ENDF.DAT") + table_block("ENDF.MF2") + log_block("DRALUM.LOG") + "\n");
  EXPECT_TRUE(dir.exists("  table.txt"));
  EXPECT_EQ(dir.read("log.txt"), dralum_test::tpid_line(" empty"));
}

TEST(Dialog, FileThatDoesNotOpenBringsItsBlockBackWithTheFailedName) {
  ScratchDir dir;
  dir.write("lib.endf", empty_tape);
  std::filesystem::create_directory(dir / "adir");
  // A failed name becomes the default of the repeated block, so a blank answer tries it again:
  // missing.endf fails twice before lib.endf opens, and adir, being a directory, twice before
  // t.mf2.
  auto r = suite_test::run(DRALUM_BIN, "missing.endf\n\nlib.endf\nadir\n\nt.mf2\n\n", dir.path());
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out, greeting + library_block("ENDF.DAT") + library_block("missing.endf") +
                       library_block("missing.endf") + table_block("ENDF.MF2") + table_block("adir") +
                       table_block("adir") + log_block("DRALUM.LOG") + "\n");
  EXPECT_EQ(dir.read("t.mf2"), dralum_test::table_header);
}

TEST(Dialog, ExistingOutputFilesAreReplaced) {
  ScratchDir dir;
  dir.write("ENDF.DAT", empty_tape);
  // Longer than the new table, so old bytes would remain after it if the file were written over
  // without being emptied.
  dir.write("ENDF.MF2", std::string(5000, 'x') + "\n");
  auto r = suite_test::run(DRALUM_BIN, "\n\n\n", dir.path());
  EXPECT_EQ(dir.read("ENDF.MF2"), dralum_test::table_header);
}

TEST(Dialog, InputThatEndsWhileABlockWaitsEndsTheRunThroughTheDiagnostic) {
  ScratchDir dir;
  // Both blank answers try the missing default, and the third library block finds no input left.
  auto r = suite_test::run(DRALUM_BIN, "\n\n", dir.path());  // ENDF.DAT is missing
  EXPECT_EQ(r.exit_code, 12);
  EXPECT_NE(r.err.find("end of file"), std::string::npos) << r.err;
}

}  // namespace
