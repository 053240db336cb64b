// dralum from the library to its two files: every representation of a resonance range, the
// order of a tape's materials and sections, and the ends of a run other than the normal one.
#include <gtest/gtest.h>

#include <functional>

#include "dralum_run.hpp"
#include "endf_tape.hpp"

namespace {

using dralum_test::run_dralum;
using dralum_test::table_header;
using dralum_test::Tape;
using dralum_test::tpid_line;

// Runs the dralum program on tapes built in memory and compares its exit code, messages, summary
// table and log with literal text. tape_of() and first_material_then() build the tapes from
// callbacks that append records, and run_dralum() returns what the run left behind. Records are
// read in sequence, so a callback has to write just the records that its counts announce. The
// tests of early ends put a good material first, to show that lines already written survive the
// stop.
const std::string fe56_line = " MAT= 2631 SYM= 26-Fe- 56    ZA=26056.0  AW= 55.934505 NIS=  1\n";
const std::string heading = "      UPPER BOUND.   SCAT. RADIUS   LRU.LRF\n";

// A tape of one material with File 1, the resonance section that `body` writes after its HEAD,
// and File 3.
std::string tape_of(long nis, const std::function<void(Tape&)>& body) {
  Tape t(" a made-up tape");
  t.descriptive(2631, "26-Fe- 56");
  // The isotope count is written as given. The body must follow with that many isotopes, or the
  // reader takes later cards for isotope records.
  t.section(2631, 2, 151).cont(26056.0, 55.454, 0, 0, nis, 0);
  body(t);
  t.send().fend().file3(2631).mend().tend();
  return t.str();
}

// One isotope (ZAI 26056, abundance 1) with one range.
std::function<void(Tape&)> one_range(long lfw, const std::function<void(Tape&)>& range) {
  // Captures by value, since the returned function is called after one_range() has returned and
  // its parameters are gone.
  return [=](Tape& t) {
    t.cont(26056.0, 1.0, 0, lfw, 1, 0);
    range(t);
  };
}

// Filler for LIST records. No expected line depends on the numbers, but their count must fit the
// form: 6 for each resonance, so 12 where a Reich-Moore LIST announces two.
std::vector<double> values(std::size_t n) { return std::vector<double>(n, 1.0); }

// One range form with its expected output. The header, tape line and material line are the same in
// each case and are added when the texts are compared.
struct Branch {
  const char* name;
  std::string tape;
  std::string isotope_lines;  // log lines after the material line
  std::string table_line;
};

// AWI in each log is the AWRI of the tape times the neutron mass, so 55.0 prints as 55.476574, and
// the table's fifth column is 4 pi AP squared, so 0.6 gives 4.5239. The last case has LRU 3 and
// nothing after its range record: radius and weight stay 0, yet its upper bound lands in the
// unresolved column.
TEST(TapeScan, EveryRangeRepresentation) {
  const Branch branches[] = {
      {"SLBW", tape_of(1, one_range(0, [](Tape& t) {
         t.cont(1.0e-5, 1000, 1, 1, 0, 0).cont(0, 0.6, 0, 0, 1, 0).list(55.0, 0, 0, 0, 1, values(6));
       })),
       " I= 1 ZAI=26056.0 AWI= 55.476574 ABN=1.000000 NRR=  1\n" + heading +
           "      1.000000E+03   6.000000E-01     1.10\n"
           "     ISO. AP:   6.000000E-01   ISO. RRR/URR:   1.000000E+03\n"
           "     MAT. AP:   6.000000E-01   MAT. RRR/URR:   1.000000E+03\n",
       "2631  26-Fe- 56    26056.0   55.934505      4.5239 1.000000E+03 0.000000E+00\n"},
      {"MLBW with a tabulated radius", tape_of(1, one_range(0, [](Tape& t) {
         // The fifth number of the range record announces a radius table, which comes before the
         // CONT. Its energy average is (1 + 2) / 2 = 1.5, and the 9.9 in the CONT is there to show
         // up if it were used instead.
         t.cont(1.0e-5, 1000, 1, 2, 1, 0).tab1(0, 0, {{2, 2}}, {{1, 1}, {3, 2}}).cont(0, 9.9, 0, 0, 1, 0);
         t.list(55.5, 0, 0, 0, 1, values(6));
       })),
       " I= 1 ZAI=26056.0 AWI= 55.980907 ABN=1.000000 NRR=  1\n" + heading +
           "      1.000000E+03   1.500000E+00     1.20\n"
           "     ISO. AP:   1.500000E+00   ISO. RRR/URR:   1.000000E+03\n"
           "     MAT. AP:   1.500000E+00   MAT. RRR/URR:   1.000000E+03\n",
       "2631  26-Fe- 56    26056.0   55.934505     28.2743 1.000000E+03 0.000000E+00\n"},
      {"Reich-Moore", tape_of(1, one_range(0, [](Tape& t) {
         t.cont(1.0e-5, 1000, 1, 3, 0, 0).cont(0, 0.7, 0, 0, 1, 0).list(54.9, 0.7, 0, 0, 2, values(12));
       })),
       " I= 1 ZAI=26056.0 AWI= 55.375710 ABN=1.000000 NRR=  1\n" + heading +
           "      1.000000E+03   7.000000E-01     1.30\n"
           "     ISO. AP:   7.000000E-01   ISO. RRR/URR:   1.000000E+03\n"
           "     MAT. AP:   7.000000E-01   MAT. RRR/URR:   1.000000E+03\n",
       "2631  26-Fe- 56    26056.0   55.934505      6.1575 1.000000E+03 0.000000E+00\n"},
      {"Adler-Adler with a tabulated radius", tape_of(1, one_range(0, [](Tape& t) {
         // For LRF 4 the table is averaged over lethargy: the trapezoid of AP/E is (1 + 0.5) / 2 =
         // 0.75, and divided by ln 2 it gives 1.082021. A plain energy average would give 1.
         t.cont(1.0e-5, 1000, 1, 4, 1, 0).tab1(0, 0, {{2, 2}}, {{1, 1}, {2, 1}}).cont(0, 9.9, 0, 0, 1, 0);
         // The weight comes from this first LIST, 56.0. The 0.5 that opens the later LIST is a
         // spin and must not replace it.
         t.list(56.0, 0, 0, 0, 0, values(3)).cont(0, 0, 0, 0, 1, 0).list(0.5, 0, 0, 0, 1, values(12));
       })),
       " I= 1 ZAI=26056.0 AWI= 56.485237 ABN=1.000000 NRR=  1\n" + heading +
           "      1.000000E+03   1.082021E+00     1.40\n"
           "     ISO. AP:   1.082021E+00   ISO. RRR/URR:   1.000000E+03\n"
           "     MAT. AP:   1.082021E+00   MAT. RRR/URR:   1.000000E+03\n",
       "2631  26-Fe- 56    26056.0   55.934505     14.7123 1.000000E+03 0.000000E+00\n"},
      {"Adler-Adler", tape_of(1, one_range(0, [](Tape& t) {
         t.cont(1.0e-5, 1000, 1, 4, 0, 0).cont(0, 0.8, 0, 0, 2, 0).list(57.0, 0, 0, 0, 0, values(3));
         t.cont(0, 0, 0, 0, 1, 0).list(0.5, 0, 0, 0, 1, values(12));
         // The second l-value announces two LISTs where the first had one, so the count has to be
         // taken afresh from each CONT.
         t.cont(0, 0, 1, 0, 2, 0).list(0.5, 0, 0, 0, 1, values(12)).list(1.5, 0, 0, 0, 1, values(12));
       })),
       " I= 1 ZAI=26056.0 AWI= 57.493904 ABN=1.000000 NRR=  1\n" + heading +
           "      1.000000E+03   8.000000E-01     1.40\n"
           "     ISO. AP:   8.000000E-01   ISO. RRR/URR:   1.000000E+03\n"
           "     MAT. AP:   8.000000E-01   MAT. RRR/URR:   1.000000E+03\n",
       "2631  26-Fe- 56    26056.0   55.934505      8.0425 1.000000E+03 0.000000E+00\n"},
      {"unresolved, energy-independent widths", tape_of(1, one_range(0, [](Tape& t) {
         t.cont(1.0e3, 1.0e5, 2, 1, 0, 0).cont(0, 0.6, 0, 0, 1, 0).list(55.0, 0, 0, 0, 1, values(6));
       })),
       " I= 1 ZAI=26056.0 AWI= 55.476574 ABN=1.000000 NRR=  1\n" + heading +
           "      1.000000E+05   6.000000E-01     2.10\n"
           "     ISO. AP:   6.000000E-01   ISO. RRR/URR:   0.000000E+00\n"
           "     MAT. AP:   6.000000E-01   MAT. RRR/URR:   2.000000E+07\n",
       "2631  26-Fe- 56    26056.0   55.934505      4.5239 2.000000E+07 1.000000E+05\n"},
      {"unresolved, energy-dependent fission widths", tape_of(1, one_range(1, [](Tape& t) {
         // With LFW 1 and LRF 1 a LIST stands where the other forms have a CONT. It holds the
         // radius as its second number, the count of l-values as its last header number, and three
         // energies as data.
         t.cont(1.0e3, 1.0e5, 2, 1, 0, 0).list(0, 0.7, 0, 0, 1, {1.0e3, 1.0e4, 1.0e5});
         // Nine values are 6 fixed ones plus one fission width for each of the three energies.
         t.cont(55.5, 0, 0, 0, 1, 0).list(0, 0, 0, 1, 0, values(9));
       })),
       " I= 1 ZAI=26056.0 AWI= 55.980907 ABN=1.000000 NRR=  1\n" + heading +
           "      1.000000E+05   7.000000E-01     2.10\n"
           "     ISO. AP:   7.000000E-01   ISO. RRR/URR:   0.000000E+00\n"
           "     MAT. AP:   7.000000E-01   MAT. RRR/URR:   2.000000E+07\n",
       "2631  26-Fe- 56    26056.0   55.934505      6.1575 2.000000E+07 1.000000E+05\n"},
      {"unresolved, all parameters energy-dependent", tape_of(1, one_range(0, [](Tape& t) {
         t.cont(1.0e3, 1.0e5, 2, 2, 0, 0).cont(0, 0.8, 0, 0, 1, 0);
         // The weight is in the l-value CONT here, and the LIST below it opens with the spin 0.5.
         t.cont(57.0, 0, 0, 0, 1, 0).list(0.5, 0, 5, 0, 1, values(12));
       })),
       " I= 1 ZAI=26056.0 AWI= 57.493904 ABN=1.000000 NRR=  1\n" + heading +
           "      1.000000E+05   8.000000E-01     2.20\n"
           "     ISO. AP:   8.000000E-01   ISO. RRR/URR:   0.000000E+00\n"
           "     MAT. AP:   8.000000E-01   MAT. RRR/URR:   2.000000E+07\n",
       "2631  26-Fe- 56    26056.0   55.934505      8.0425 2.000000E+07 1.000000E+05\n"},
      {"radius only", tape_of(1, one_range(0, [](Tape& t) {
         // LRU 0 counts as resolved, so 1.0e5 becomes the resolved bound. No record of the range
         // gives a weight, and the only isotope takes the material's 55.934505.
         t.cont(1.0e-5, 1.0e5, 0, 0, 0, 0).cont(0, 0.45, 0, 0, 0, 0);
       })),
       " I= 1 ZAI=26056.0 AWI= 55.934505 ABN=1.000000 NRR=  1\n" + heading +
           "      1.000000E+05   4.500000E-01     0.00\n"
           "     ISO. AP:   4.500000E-01   ISO. RRR/URR:   1.000000E+05\n"
           "     MAT. AP:   4.500000E-01   MAT. RRR/URR:   1.000000E+05\n",
       "2631  26-Fe- 56    26056.0   55.934505      2.5447 1.000000E+05 0.000000E+00\n"},
      {"a range of no known kind", tape_of(1, one_range(0, [](Tape& t) { t.cont(1.0e-5, 1.0e5, 3, 0, 0, 0); })),
       " I= 1 ZAI=26056.0 AWI=  0.000000 ABN=1.000000 NRR=  1\n" + heading +
           "      1.000000E+05   0.000000E+00     3.00\n"
           "     ISO. AP:   0.000000E+00   ISO. RRR/URR:   0.000000E+00\n"
           "     MAT. AP:   0.000000E+00   MAT. RRR/URR:   2.000000E+07\n",
       "2631  26-Fe- 56    26056.0   55.934505      0.0000 2.000000E+07 1.000000E+05\n"},
  };
  for (const Branch& b : branches) {
    SCOPED_TRACE(b.name);
    auto r = run_dralum(b.tape);
    EXPECT_EQ(r.run.exit_code, 0);
    EXPECT_EQ(r.run.err, "");
    EXPECT_EQ(r.table, table_header + b.table_line);
    EXPECT_EQ(r.log, tpid_line(" a made-up tape") + fe56_line + b.isotope_lines);
  }
}

// With two isotopes AWI stays 0, unlike the single radius-only isotope above. The material radius
// is 0.5 x 0.45 + 0.5 x 0.55 = 0.5, which gives 3.1416 in the table, and the lower of the two
// bounds, 1.0e5, is reported.
TEST(TapeScan, SeveralRadiusOnlyIsotopes) {
  auto r = run_dralum(tape_of(2, [](Tape& t) {
    t.cont(26054.0, 0.5, 0, 0, 1, 0).cont(1.0e-5, 1.0e5, 0, 0, 0, 0).cont(0, 0.45, 0, 0, 0, 0);
    t.cont(26056.0, 0.5, 0, 0, 1, 0).cont(1.0e-5, 2.0e5, 0, 0, 0, 0).cont(0, 0.55, 0, 0, 0, 0);
  }));
  EXPECT_EQ(r.log, tpid_line(" a made-up tape") +
                       " MAT= 2631 SYM= 26-Fe- 56    ZA=26056.0  AW= 55.934505 NIS=  2\n"
                       " I= 1 ZAI=26054.0 AWI=  0.000000 ABN=0.500000 NRR=  1\n" +
                       heading +
                       "      1.000000E+05   4.500000E-01     0.00\n"
                       "     ISO. AP:   4.500000E-01   ISO. RRR/URR:   1.000000E+05\n"
                       " I= 2 ZAI=26056.0 AWI=  0.000000 ABN=0.500000 NRR=  1\n" +
                       heading +
                       "      2.000000E+05   5.500000E-01     0.00\n"
                       "     ISO. AP:   5.500000E-01   ISO. RRR/URR:   2.000000E+05\n"
                       "     MAT. AP:   5.000000E-01   MAT. RRR/URR:   1.000000E+05\n");
  EXPECT_EQ(r.table, table_header + "2631  26-Fe- 56    26056.0   55.934505      3.1416 1.000000E+05 0.000000E+00\n");
}

TEST(TapeScan, NoIsotope) {
  // The reader takes two more records after the HEAD even when it announces no isotope, then steps
  // back over them. Both must therefore read as CONT records.
  auto r = run_dralum(tape_of(0, [](Tape& t) { t.cont(0, 0, 0, 0, 0, 0).cont(0, 0, 0, 0, 0, 0); }));
  EXPECT_EQ(r.run.exit_code, 0);
  EXPECT_EQ(r.log, tpid_line(" a made-up tape") +
                       " MAT= 2631 SYM= 26-Fe- 56    ZA=26056.0  AW= 55.934505 NIS=  0\n"
                       "     MAT. AP:  -NaN            MAT. RRR/URR:   2.000000E+07\n");
  EXPECT_EQ(r.table, table_header + "2631  26-Fe- 56    26056.0   55.934505-NaN         2.000000E+07 0.000000E+00\n");
}

// Radius-only resonance section of a material.
void radius_only(Tape& t, int mat, double za, double ap) {
  // The weight ratio is 60.0 for any material, unlike the one given to descriptive(). The
  // 60.519897 in the expected lines thus shows that the weight is taken from this HEAD.
  t.section(mat, 2, 151).cont(za, 60.0, 0, 0, 1, 0).cont(za, 1.0, 0, 0, 1, 0).cont(1.0e-5, 1.0e5, 0, 0, 0, 0);
  // Ends the section and the file but not the material, so that a caller can add File 3 before
  // mend().
  t.cont(0, ap, 0, 0, 0, 0).send().fend();
}

TEST(TapeScan, MaterialsInTapeOrderEachWithItsOwnSymbol) {
  Tape t(" three materials and a stray section");
  radius_only(t, 2500, 25055.0, 0.4);  // no descriptive section before it: passed over
  t.mend();
  t.descriptive(2631, "26-Fe- 56", 26056.0, 55.454);
  radius_only(t, 2631, 26056.0, 0.5);
  t.file3(2631).mend();
  t.descriptive(2925, "29-Cu- 63", 29063.0, 62.389);  // no File 2
  t.file3(2925).mend();
  t.descriptive(2934, "29-Cu- 65", 29065.0, 64.370);
  // Section 153 has to be passed over without losing the symbol already read for this material.
  t.section(2934, 2, 153).cont(29065.0, 64.37, 0, 0, 0, 0).send();  // another File 2 section first
  radius_only(t, 2934, 29065.0, 0.6);
  t.file3(2934).mend().tend();
  auto r = run_dralum(t.str());
  EXPECT_EQ(r.run.exit_code, 0);
  EXPECT_EQ(r.run.err, "");
  EXPECT_EQ(r.table, table_header +
                         "2631  26-Fe- 56    26056.0   60.519897      3.1416 1.000000E+05 0.000000E+00\n"
                         "2934  29-Cu- 65    29065.0   60.519897      4.5239 1.000000E+05 0.000000E+00\n");
  EXPECT_EQ(r.log.substr(0, r.log.find('\n') + 1), tpid_line(" three materials and a stray section"));
  EXPECT_NE(r.log.find(" MAT= 2934 SYM= 29-Cu- 65    ZA=29065.0"), std::string::npos);
}

// The first material's symbol is read but never reported. It must give way to 29-Cu- 65 and not
// appear on the next material's line.
TEST(TapeScan, MaterialWithFileOneOnlyLeavesTheNextItsOwnSymbol) {
  Tape t;
  t.descriptive(2925, "29-Cu- 63", 29063.0, 62.389).mend();
  t.descriptive(2934, "29-Cu- 65", 29065.0, 64.370);
  radius_only(t, 2934, 29065.0, 0.6);
  t.mend().tend();
  auto r = run_dralum(t.str());
  EXPECT_EQ(r.table, table_header + "2934  29-Cu- 65    29065.0   60.519897      4.5239 1.000000E+05 0.000000E+00\n");
}

TEST(TapeScan, TapeOfTheEndCardAlone) {
  // The -1 makes the first card the end card as well. The line after it has letters where the
  // control numbers belong, so a scan that went on would fail to read them and not end with exit
  // code 0.
  auto r = run_dralum(Tape(" nothing on this tape", -1).str() + std::string(66, ' ') + "read?\n");
  EXPECT_EQ(r.run.exit_code, 0);
  EXPECT_EQ(r.table, table_header);
  EXPECT_EQ(r.log, tpid_line(" nothing on this tape"));
}

// A tape whose first material is reported normally, followed by `rest`.
std::string first_material_then(const std::function<void(Tape&)>& rest) {
  Tape t(" a made-up tape");
  t.descriptive(2631, "26-Fe- 56");
  radius_only(t, 2631, 26056.0, 0.5);
  t.mend();
  rest(t);
  return t.str();
}
// The table line of the good material. Finding it after an early end shows that output written
// before the stop is kept.
const std::string first_table_line = "2631  26-Fe- 56    26056.0   60.519897      3.1416 1.000000E+05 0.000000E+00\n";

TEST(TapeScan, LibraryWithoutTheEndCardEndsThroughTheDiagnostic) {
  // Nothing follows the first material, not even the end card, so the scan meets the end of the
  // file: exit code 12, with both files complete up to there.
  auto r = run_dralum(first_material_then([](Tape&) {}));
  EXPECT_EQ(r.run.exit_code, 12);
  EXPECT_NE(r.run.err.find("end of file"), std::string::npos) << r.run.err;
  EXPECT_EQ(r.table, table_header + first_table_line);
  EXPECT_NE(r.log.find("     MAT. AP:   5.000000E-01   MAT. RRR/URR:   1.000000E+05\n"), std::string::npos);
}

// LRF 5, 6 and 7 end the run with the same text on standard output, an empty error stream and exit
// code 0.
TEST(TapeScan, ResolvedFormBeyondAdlerAdlerStopsTheRun) {
  for (long lrf : {5, 6, 7}) {
    SCOPED_TRACE(lrf);
    auto r = run_dralum(first_material_then([lrf](Tape& t) {
      t.descriptive(9437, "94-Pu-237");
      t.section(9437, 2, 151).cont(94237.0, 235.0, 0, 0, 1, 0).cont(94237.0, 1.0, 0, 0, 2, 0);
      // This first range can be read. The material still leaves no trace in table or log, because
      // a material is reported only once its whole section has been walked.
      t.cont(1.0e-5, 100.0, 1, 2, 0, 0).cont(0, 0.9, 0, 0, 1, 0).list(235.0, 0, 0, 0, 1, values(6));
      t.cont(100.0, 1000.0, 1, lrf, 0, 0).cont(0, 0, 0, 0, 0, 0).send().fend().mend().tend();
    }));
    EXPECT_EQ(r.run.exit_code, 0);
    EXPECT_EQ(r.run.err, "");
    const std::string tail = "\n THIS PROGRAM CAN NOT WORK WITH\n GRM(IRF=5)  OR  HRF(IRF=6)\n\n";
    // Guards the subtraction below, which would wrap around if the output were shorter than the
    // expected tail.
    ASSERT_GE(r.run.out.size(), tail.size());
    EXPECT_EQ(r.run.out.substr(r.run.out.size() - tail.size()), tail);
    EXPECT_EQ(r.table, table_header + first_table_line);
    EXPECT_EQ(r.log.find("9437"), std::string::npos);
  }
}

TEST(TapeScan, SectionBeyondTheTablesIsRefusedNamingTheMaterial) {
  auto too_many_isotopes = [](Tape& t) {
    t.descriptive(9228, "92-U -235");
    t.section(9228, 2, 151).cont(92235.0, 233.0, 0, 0, 11, 0);
    for (int i = 0; i < 11; ++i) t.cont(92235.0, 0.09, 0, 0, 1, 0).cont(1.0e-5, 1.0e5, 0, 0, 0, 0).cont(0, 0.9, 0, 0, 0, 0);
    t.send().fend().mend().tend();
  };
  auto too_many_ranges = [](Tape& t) {
    t.descriptive(9228, "92-U -235");
    t.section(9228, 2, 151).cont(92235.0, 233.0, 0, 0, 1, 0).cont(92235.0, 1.0, 0, 0, 31, 0);
    // Each range spans 1 eV and announces no l-values, so no LIST follows. The tape itself is well
    // formed, and only the count of 31 leads to the refusal.
    for (int j = 0; j < 31; ++j) t.cont(j, j + 1.0, 1, 3, 0, 0).cont(0, 0.9, 0, 0, 0, 0);
    t.send().fend().mend().tend();
  };
  // The two lambdas have different types, so they are wrapped in std::function to share one list.
  for (const auto& rest : {std::function<void(Tape&)>(too_many_isotopes), std::function<void(Tape&)>(too_many_ranges)}) {
    auto r = run_dralum(first_material_then(rest));
    EXPECT_EQ(r.run.exit_code, 8);
    EXPECT_NE(r.run.err.find("material 9228"), std::string::npos) << r.run.err;
    EXPECT_EQ(r.table, table_header + first_table_line);
    EXPECT_EQ(r.log.find("9228"), std::string::npos);
  }
}

// A control field that is no number gives exit code 4, apart from 8 for a section beyond the
// tables and 12 for a missing end card. The message names the channel instead of the material.
TEST(TapeScan, ControlFieldThatDoesNotReadEndsTheRunKeepingEarlierLines) {
  std::string tape = first_material_then([](Tape& t) { t.descriptive(2934, "29-Cu- 65").tend(); });
  std::size_t second = tape.find("2934 1451");
  tape.replace(second + 5, 3, "4x1");  // MT of the second material's HEAD
  auto r = run_dralum(tape);
  EXPECT_EQ(r.run.exit_code, 4);
  EXPECT_NE(r.run.err.find("channel 1"), std::string::npos) << r.run.err;
  EXPECT_EQ(r.table, table_header + first_table_line);
}

// Rows follow the tape, not the material number: 2900 comes after 9228. The symbols start one
// column further right than in the tapes above, since the 11 columns of the card are copied with
// their leading blank.
TEST(TapeScan, BundledExample) {
  auto r = run_dralum(suite_test::read_file(DRALUM_EXAMPLE));
  EXPECT_EQ(r.run.exit_code, 0);
  EXPECT_EQ(r.table, table_header +
                         "2631   26-Fe- 56   26056.0   55.934505      3.6644 2.000000E+04 1.000000E+05\n"
                         "9228   92-U -235   92235.0  235.043945     11.5878 2.250000E+03 3.000000E+04\n"
                         "2900   29-Cu-nat   29000.0   63.545895      5.5892 1.000000E+05 0.000000E+00\n");
}

}  // namespace
