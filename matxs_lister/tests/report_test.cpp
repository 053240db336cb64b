// End-to-end runs of pirlan on small MATXS files: standard output byte for byte and the
// exit code.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/testing/run_program.hpp"
#include "matxs_lister/tests/fixture_fields.hpp"
#include "matxs_lister/tests/report_fixture.hpp"

namespace {

using pirlan_test::a8;
using pirlan_test::column_heads;
using pirlan_test::concat;
using pirlan_test::file_head;
using pirlan_test::file_of;
using pirlan_test::i6;
using pirlan_test::Lines;
using pirlan_test::pad;
using pirlan_test::report_heading;
using pirlan_test::report_words;
using pirlan_test::rule;
using pirlan_test::run_on;
using pirlan_test::shown;

// Returns a copy, so the shared tables stay whole. The end iterator is not checked: n must not
// exceed a.size().
Lines first(const Lines& a, std::size_t n) { return Lines(a.begin(), a.begin() + static_cast<std::ptrdiff_t>(n)); }

// The text has 76 characters: column 72 is the first ">", and the second one falls off together
// with CUT. A cut one column early or late therefore changes the expected line.
const std::string long_hollerith = "second record, longer than its seventy-two columns: the rest is cut off>>CUT";

// Two particles, three data types and two materials; the second material has no submaterial
// and takes the first submaterial's vector count that the first one left.
const Lines two_materials = concat(file_head(2, 3, 10, 2), {
    "first Hollerith record",
    long_hollerith,
    " 3d     " + a8({"n", "g", "nscat", "ng", "gscat", "fe56", "h1"}),
    i6({3, 1, 1, 1, 2, 1, 2, 2, 2, 0, 0, 14}),
    " 4d          2.00000E+07 1.00000E+06 1.00000E+03 1.00000E-05",
    " 4d          2.00000E+07 1.00000E+04",
    " 5d fe56     5.54454E+01",
    " 3.00000E+02 1.00000E+10     1     3     1     0",
    " 9.00000E+02 1.00000E+01     2     0     1     9",
    " 6d     " + a8({"ntot0", "nelas", "ng"}),
    " 7d          1.00000E+00 2.00000E+00",
    " 8d          1     1",
    " 9d          1.00000E+00",
    " 5d h1       9.99167E-01",
    "passed over: no submaterial",
    " 6d     " + a8({"nwt0", "ntot0", "nelas"}),
    " 7d          1.00000E+00",
});

// Emax is a particle's first bound and Emin its last, read in eV and shown in MeV: 1.00000E-05 and
// 1.00000E+04 become 1.00E-11 and 1.00E-02, which fill their eight columns and so run together.
// The count that h1 takes over is the 3 of fe56's first submaterial, not the 0 of its second, so
// h1 lists three names although no row stands above them.
const Lines two_materials_report = concat(concat(report_heading("lib.matxs"), report_words(2, 3, 2)), {
    pad("first Hollerith record", 72),
    long_hollerith.substr(0, 72),
    "",
    "           particles:        n       g",
    "    number of groups:        3       1",
    "          Emax [MeV]:     20.0    20.0",
    "          Emin [MeV]: 1.00E-111.00E-02",
    "          data types:    nscat      ng   gscat",
    "   incident particle:        1       1       2",
    "   outgoing particle:        1       2       2",
    "           materials:     fe56      h1",
    "        submaterials:        2       0",
    "   material location:        0      14",
    "",
    "material= fe56     awt=  5.54454E+01",
    column_heads,
    "       300.0 1.00000E+10    1    3    1    0",
    "       900.0 1.00000E+01    2    0    1    9",
    rule,
    "Reference submaterial vector data for fe56    ",
    "ntot0   nelas   ng      ",
    "",
    "material= h1       awt=  9.99167E-01",
    column_heads,
    rule,
    "Reference submaterial vector data for h1      ",
    "nwt0    ntot0   nelas   ",
    "",
});

TEST(Report, TwoMaterials) {
  auto r = run_on(file_of(two_materials));
  EXPECT_EQ(r.out, shown(two_materials_report));
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.exit_code, 0);
}

// Ten particles put a tenth value on a line of its own, whose first column is carriage
// control: a name that fills its field loses its first letter, and an exponent's leading 1
// starts a new page.
TEST(Report, TenParticlesAndNoMaterial) {
  // The word count of -5 still yields one Hollerith line, where a count of zero yields none. Eight
  // names fit behind the record tag, so the ninth and tenth need a second record.
  Lines file = concat(file_head(10, 0, -5, 0), {
      "one Hollerith record for a negative word count",
      " 3d     " + a8({"n", "g", "p", "d", "t", "h", "a", "positron"}),
      a8({"e-", "deuteron"}),
      i6({1, 1, 1, 1, 1, 1, 1, 1, 1, 5}),
      " 4d          2.00000E+07 1.00000E-05",
      " 4d          2.00000E+07 1.00000E+03",
      " 4d          2.00000E+07-1.00000E+00",
      " 4d          2.00000E+07 0.00000E+00",
  });
  // Particles 5 to 9 have one group each, so a single record holds both bounds of a particle.
  for (int j = 5; j <= 9; ++j) file.push_back(" 4d          1.50000E+08 1.00000E-05");
  // The tenth particle has five groups and therefore six bounds: five fill this record, and the
  // sixth, which is its Emin, comes from the record after it.
  file.push_back(" 4d          1.50000E+08 1.00000E+06 1.00000E+05 1.00000E+04 1.00000E+03");
  file.push_back(" 1.00000E-05");
  // With a material count of zero the run ends before this record, so its text is never converted
  // and the exit code stays 0.
  file.push_back(" 5d not read: there is no material");

  // Each tenth value loses the first of its eight columns: "deuteron" becomes "euteron", and the
  // group count 5 keeps six of its seven leading blanks. The third particle's bound of -1 eV is
  // -1.00E-06 MeV, nine characters for a field of eight, so asterisks fill the field.
  Lines report = concat(concat(report_heading("lib.matxs"), report_words(10, 0, 0)), {
      pad("one Hollerith record for a negative word count", 72),
      "",
      "           particles:        n       g       p       d       t       h       apositron      e-",
      "euteron",
      "    number of groups:        1       1       1       1       1       1       1       1       1",
      "      5",
      "          Emax [MeV]:     20.0    20.0    20.0    20.0   150.0   150.0   150.0   150.0   150.0",
      "  150.0",
      "          Emin [MeV]: 1.00E-111.00E-03********0.00E+001.00E-111.00E-111.00E-111.00E-111.00E-11",
      "\f.00E-11",
      "          data types: ",
      "   incident particle: ",
      "   outgoing particle: ",
      "           materials: ",
      "        submaterials: ",
      "   material location: ",
      "",
  });
  auto r = run_on(file_of(file));
  EXPECT_EQ(r.out, shown(report));
  EXPECT_EQ(r.exit_code, 0);
}

// A first submaterial without vectors takes the next record, here the next material's control
// record: the scan passes over that material, the block after shows the third, and the third
// material's read meets the end of the file.
TEST(Report, NoVectorsPassesOverTheNextMaterial) {
  // The seven integers are one group count, three submaterial counts and three locations. In a
  // submaterial's row the second integer is the vector count: 0 for m1, 1 for m2 and m3.
  Lines file = concat(file_head(1, 0, 0, 3), {
      " 3d     " + a8({"n", "m1", "m2", "m3"}),
      i6({1, 1, 1, 1, 0, 0, 0}),
      " 4d          2.00000E+07 1.00000E-05",
      " 5d m1       1.00000E+00",
      " 3.00000E+02 1.00000E+10     1     0     0     0",
      " 5d m2       2.00000E+00",
      " 3.00000E+02 1.00000E+10     1     1     0     0",
      " 6d     v2",
      " 5d m3       3.00000E+00",
      " 3.00000E+02 1.00000E+10     1     1     0     0",
      " 6d     v3",
      " 7d          1.00000E+00",
  });
  // The block of m1 ends in two empty lines, the first being its list of names with nothing in it.
  // The materials row still names m2, although no block follows for it.
  Lines report = concat(concat(report_heading("lib.matxs"), report_words(1, 0, 3)), {
      "",
      "           particles:        n",
      "    number of groups:        1",
      "          Emax [MeV]:     20.0",
      "          Emin [MeV]: 1.00E-11",
      "          data types: ",
      "   incident particle: ",
      "   outgoing particle: ",
      "           materials:       m1      m2      m3",
      "        submaterials:        1       1       1",
      "   material location:        0       0       0",
      "",
      "material= m1       awt=  1.00000E+00",
      column_heads,
      "       300.0 1.00000E+10    1    0    0    0",
      rule,
      "Reference submaterial vector data for m1      ",
      "",
      "",
      "material= m3       awt=  3.00000E+00",
      column_heads,
      "       300.0 1.00000E+10    1    1    0    0",
      rule,
      "Reference submaterial vector data for m3      ",
      "v3      ",
      "",
  });
  auto r = run_on(file_of(file));
  EXPECT_EQ(r.out, shown(report));
  // Blocks m1 and m3 use up two of the three materials counted; the search for one more runs past
  // the last record. The failure comes after the whole report is out, which is why the output
  // above is complete.
  EXPECT_EQ(r.exit_code, 12);
  EXPECT_NE(r.err.find("end of file"), std::string::npos) << r.err;
}

// The heading shows the name before the open is tried, so it survives the failure. A failed open
// ends with code 8, apart from 12 for an end of file and 4 for a value that does not convert.
TEST(Report, MissingFileKeepsTheHeading) {
  suite_test::ScratchDir dir;
  auto r = suite_test::run(PIRLAN_BIN, "absent.matxs\n", dir.path());
  EXPECT_EQ(r.out, shown(report_heading("absent.matxs")));
  EXPECT_EQ(r.exit_code, 8);
  EXPECT_NE(r.err.find("absent.matxs"), std::string::npos) << r.err;
}

// Both inputs must give the same report as a bare name, heading included: blank lines are skipped,
// a blank ends an unquoted name, and the apostrophes are not part of it.
TEST(Report, FileNameInput) {
  struct Case {
    const char* what;
    std::string input;
    std::string shown_name;
  };
  for (const Case& c : {Case{"empty lines before the name, the rest of its line ignored", "\n  \n lib.matxs other words\n", "lib.matxs"},
                        Case{"a quoted name", "'lib.matxs'\n", "lib.matxs"}}) {
    SCOPED_TRACE(c.what);
    auto r = run_on(file_of(two_materials), c.input);
    EXPECT_EQ(r.out, shown(two_materials_report));
    EXPECT_EQ(r.exit_code, 0);
  }
}

// Two apostrophes make the name all blanks: the source line shows none and the open asks for
// a name on the console.
TEST(Report, EmptyQuotedNameAsksForTheFile) {
  auto r = run_on(file_of(two_materials), "''\nlib.matxs\n");
  Lines heading = report_heading("");
  std::string expected = shown(heading);
  expected.pop_back();
  expected += "\nPlease enter file name\n UNIT 1:";
  // The heading is not written again after the prompt, so the rest starts behind its lines and the
  // name typed at the prompt appears nowhere in the output.
  Lines rest(two_materials_report.begin() + static_cast<std::ptrdiff_t>(heading.size()), two_materials_report.end());
  // The prompt leaves its line open, so a line break has to come before the next report line.
  expected += "\n" + shown(rest);
  EXPECT_EQ(r.out, expected);
  EXPECT_EQ(r.exit_code, 0);
}

// Blank lines do not count as a name, so the read goes on to the end of the input. Nothing is
// printed because the heading waits for the name.
TEST(Report, EndOfInputBeforeAName) {
  auto r = run_on(file_of(two_materials), "\n\n");
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.exit_code, 12);
}

// A run that the I/O layer ends keeps every line written before; each case gives the records
// of the file and how many report lines stand before the failure.
TEST(Report, FailuresKeepTheLinesWritten) {
  struct Case {
    const char* what;
    Lines file;
    std::size_t lines_kept;
    int exit_code;
  };
  Lines bad_control = two_materials;
  // The third number, the Hollerith word count, becomes "1x", which fails as an integer before any
  // of the counts is printed.
  bad_control[1] = " 1d        2     3    1x     2  5000    40";
  Lines bad_mass = two_materials;
  bad_mass[16] = " 5d h1       9.99x67E-01";
  // Running totals of lines in two_materials_report: 4 of heading, 10 of counts, 2 Hollerith lines
  // and a blank, 11 of file data, 8 for fe56. A line added to that report shifts every total after
  // it.
  const std::size_t heading = 4, words = 14, hollerith = 17, file_data = 28, first_material = 36;
  // The file's head takes three records, so four records end after the first Hollerith line, which
  // is already out. Eight records lack the second particle's bounds, and no line of the file data
  // appears, not even for the first particle; with nine all of them do.
  const std::vector<Case> cases = {
      {"a control word that does not convert", bad_control, heading, 4},
      {"the file ends in the Hollerith records", first(two_materials, 4), words + 1, 12},
      {"the file ends in the group structures", first(two_materials, 8), hollerith, 12},
      {"the file ends before the first material", first(two_materials, 9), file_data, 12},
      {"the file ends before the second material", first(two_materials, 16), first_material, 12},
      {"a material mass that does not convert", bad_mass, first_material, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto r = run_on(file_of(c.file));
    EXPECT_EQ(r.out, shown(first(two_materials_report, c.lines_kept)));
    EXPECT_EQ(r.exit_code, c.exit_code);
    EXPECT_FALSE(r.err.empty());
  }
}

// Counts far beyond what a short file holds read on to its end and stop there at once.
TEST(Report, LargeCountsInAShortFile) {
  struct Case {
    const char* what;
    Lines file;
  };
  // 999999 is the largest count that a six-column field can hold. Each file stops before the run
  // of values its count announces is complete.
  Lines many_names = concat(file_head(999999, 999999, 0, 999999), {" 3d     n"});
  Lines many_groups = concat(file_head(1, 0, 0, 0), {" 3d     n", i6({999999}), " 4d          2.00000E+07"});
  Lines many_submaterials = concat(file_head(1, 0, 0, 1), {" 3d     n       m", i6({1, 999999, 0}),
                                                          " 4d          2.00000E+07 1.00000E-05", " 5d m       1.0"});
  // The vector count fills its field and touches the 1 before it: "1999999" reads as 1 and 999999.
  Lines many_vectors = concat(file_head(1, 0, 0, 1), {" 3d     n       m", i6({1, 1, 0}), " 4d          2.00000E+07 1.00000E-05",
                                                     " 5d m       1.0", " 3.00000E+02 1.00000E+10     1999999     0     0"});
  Lines many_hollerith = file_head(1, 0, 999999, 0);
  for (const Case& c : {Case{"names", many_names}, Case{"groups", many_groups}, Case{"submaterials", many_submaterials},
                        Case{"vectors", many_vectors}, Case{"Hollerith words", many_hollerith}}) {
    SCOPED_TRACE(c.what);
    auto r = run_on(file_of(c.file));
    EXPECT_FALSE(r.timed_out);
    EXPECT_EQ(r.exit_code, 12);
    EXPECT_NE(r.err.find("end of file"), std::string::npos) << r.err;
  }
}

// More materials, submaterials and vector names than a small fixed table would hold are all
// reported.
TEST(Report, LargeTablesAreReportedWhole) {
  // Each of the 106 submaterial rows announces 260 vectors, but names are listed once for a
  // material, from its first submaterial.
  const int materials = 6, submaterials = 101, vectors = 260;
  Lines file = file_head(1, 0, 0, materials);
  std::string names = " 3d     " + a8({"n"});
  for (int i = 1; i <= materials; ++i) names += a8({"m" + std::to_string(i)});
  file.push_back(names);
  // One group count, six submaterial counts and six locations make 13 integers. Twelve fit in a
  // record, so the last location goes into the next one.
  file.push_back(i6({1, submaterials, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0}));
  file.push_back(i6({0}));
  file.push_back(" 4d          2.00000E+07 1.00000E-05");
  for (int i = 1; i <= materials; ++i) {
    file.push_back(" 5d m" + std::to_string(i) + "       1.00000E+00");
    int n = i == 1 ? submaterials : 1;
    // The last integer of a row is its number j, so the final row of the first material can be
    // recognised in the output by 101.
    for (int j = 1; j <= n; ++j) file.push_back(" 3.00000E+02 1.00000E+10     1" + i6({vectors, 0, j}));
    std::string v = " 6d     ";
    for (int k = 1; k <= vectors; ++k) v += a8({"v" + std::to_string(k)});
    file.push_back(v.substr(0, 72));
    // The first record has the tag and eight names, each further one nine. The 260 names fill 29
    // records of 72 columns exactly, as 8 + 28 * 9 = 260.
    for (std::size_t at = 72; at < v.size(); at += 72) file.push_back(v.substr(at, 72));
  }
  auto r = run_on(file_of(file));
  EXPECT_EQ(r.exit_code, 0) << r.err;
  auto count = [&](const std::string& what) {
    std::size_t n = 0;
    for (std::size_t at = r.out.find(what); at != std::string::npos; at = r.out.find(what, at + 1)) ++n;
    return n;
  };
  EXPECT_EQ(count("material= m"), 6u);
  EXPECT_EQ(count("material= m6 "), 1u);
  // The first material has 101 rows and each of the other five has one.
  EXPECT_EQ(count("       300.0 1.00000E+10    1  260    0"), 101u + 5u);
  EXPECT_EQ(count("v260    "), 6u);
  // The submaterial counts also show 101, but other materials follow it on that line, so this
  // match at a line end comes from the last row.
  EXPECT_NE(r.out.find("  101\n"), std::string::npos);
}

}  // namespace
