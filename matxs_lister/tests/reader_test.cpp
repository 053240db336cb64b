// The MATXS reader's record counts, in-process on small files: what each step stores and
// which record the file stands at afterwards.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "common/io.hpp"
#include "common/testing/run_program.hpp"
#include "matxs_lister/matxs_reader.hpp"
#include "matxs_lister/tests/fixture_fields.hpp"

namespace {

using pirlan_test::a8;
using pirlan_test::i6;

std::string lines(std::initializer_list<std::string> records) {
  std::string r;
  for (const std::string& s : records) r += s + "\n";
  return r;
}

// Trailing blanks are cut from each name, so the expected lists can be written as "n,g"; a table
// without names gives an empty string.
std::string joined(const std::vector<matxs::Name>& names) {
  std::string r;
  for (const matxs::Name& n : names) r += (r.empty() ? "" : ",") + std::string(n.view().substr(0, io::trimmed_length(n.view())));
  return r;
}

// The reader works on one fixed channel, so a test has one file connected at a time, and the
// position in that file is the state the tests check.
class Reader : public ::testing::Test {
 protected:
  void open(const std::string& content) {
    dir_.write("file.matxs", content);
    matxs::open_file((dir_ / "file.matxs").string());
  }
  // The table tests close the channel after each case, so there this close meets a channel that is
  // already closed.
  void TearDown() override { matxs::close_file(); }

  // The next record without its trailing blanks, or "EOF" at the end of the file.
  std::string next_record() {
    // Reads through the reader's own channel, so the result shows exactly where the last step left
    // the file. The call consumes the record. With end_branch the end of the file comes back as an
    // outcome instead of ending the run.
    static const io::Layout whole("(A80)");
    io::Text<80> record;
    if (io::read(matxs::channel, whole, {record}, io::end_branch) == io::Outcome::end) return "EOF";
    return std::string(record.view().substr(0, io::trimmed_length(record.view())));
  }

  suite_test::ScratchDir dir_;
};

TEST(SetHollerith, RecordCounts) {
  struct Case {
    std::int32_t nholl;
    std::int64_t records;
  };
  // Truncation toward zero makes the negative counts uneven: -1 to -8 give quotient 0 with a
  // remainder, hence one record, while -9 gives -1 and -10 gives -1 + 1 = 0, hence none. INT_MAX
  // is 9 * 238609294 + 1, so it takes 238609295.
  for (Case c : {Case{0, 0}, {1, 1}, {9, 1}, {10, 2}, {18, 2}, {19, 3}, {-1, 1}, {-5, 1}, {-8, 1}, {-9, 0}, {-10, 0},
                 {-18, 0}, {INT_MIN, 0}, {INT_MAX, 238609295}})
    EXPECT_EQ(matxs::set_hollerith_record_count(c.nholl), c.records) << "nholl " << c.nholl;
}

TEST_F(Reader, FileHeadPassesOverTheRecordAfterTheControlRecord) {
  // The name stands in columns 5-12 straight after the four-column tag, so its two leading blanks
  // belong to it. The six control words all differ, so two swapped fields would show.
  open(lines({" 0v   matxs *h1              *     1", " 1d   " + i6({2, 3, 18, 1, 5000, 44}), " 2d ", "first text"}));
  matxs::FileHead head = matxs::read_file_head();
  EXPECT_EQ(head.identification.hname.view(), "  matxs ");
  EXPECT_EQ(head.identification.huse.view(), "h1              ");
  EXPECT_EQ(head.identification.ivers, 1);
  const matxs::FileControl& c = head.control;
  EXPECT_EQ(std::vector<std::int32_t>({c.npart, c.ntype, c.nholl, c.nmat, c.maxw, c.length}),
            std::vector<std::int32_t>({2, 3, 18, 1, 5000, 44}));
  // The " 2d " record is gone by now, and the first Hollerith text is next.
  EXPECT_EQ(next_record(), "first text");
}

// Names 8 on the first record after the tag, 9 on each further one; the integers 12 a record.
TEST_F(Reader, FileDataRecordCounts) {
  struct Case {
    const char* what;
    matxs::FileControl counts;
    std::string records;
    std::string hprt, htype, hmatn;
    std::vector<std::int32_t> words;  // ngrp, jinp, joutp, nsubm, locm in turn
  };
  // The counts stand in member order: {2, 3, 0, 2, 0, 0} means 2 particles, 3 data types and 2
  // materials, which makes 7 names and 2 + 3 + 3 + 2 + 2 = 12 integers. Exactly 8 names use up a
  // further record, whereas 17 names (8 + 9) do not, and neither do 12 integers; a change to the
  // record arithmetic has to keep that difference.
  const std::vector<Case> cases = {
      {"no names and no integers still read one record each", {0, 0, 0, 0, 0, 0}, lines({" 3d ", ""}), "", "", "", {}},
      {"7 names take one record, 12 integers one",
       {2, 3, 0, 2, 0, 0},
       lines({" 3d     " + a8({"n", "g", "a", "b", "c", "m1", "m2"}), i6({4, 2, 1, 1, 2, 1, 2, 2, 3, 1, 0, 5})}),
       "n,g", "a,b,c", "m1,m2", {4, 2, 1, 1, 2, 1, 2, 2, 3, 1, 0, 5}},
      {"8 names fill the first record and the next record is passed over",
       {1, 5, 0, 2, 0, 0},
       lines({" 3d     " + a8({"n", "a1", "a2", "a3", "a4", "a5", "m1", "m2"}), "passed over", i6({9, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 3}),
              i6({4, 0, 7})}),
       "n", "a1,a2,a3,a4,a5", "m1,m2", {9, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 3, 4, 0, 7}},
      {"the ninth name stands in columns 1-8 of the second record",
       {3, 4, 0, 2, 0, 0},
       lines({" 3d     " + a8({"n", "g", "p", "a", "b", "c", "d", "m1"}), a8({"m2"}), i6({1, 2, 3, 1, 1, 1, 1, 2, 2, 2, 2, 5}),
              i6({6, 7, 8})}),
       "n,g,p", "a,b,c,d", "m1,m2", {1, 2, 3, 1, 1, 1, 1, 2, 2, 2, 2, 5, 6, 7, 8}},
      {"17 names fill the second record exactly: nothing is passed over",
       {5, 6, 0, 6, 0, 0},
       lines({" 3d     " + a8({"p1", "p2", "p3", "p4", "p5", "t1", "t2", "t3"}),
              a8({"t4", "t5", "t6", "m1", "m2", "m3", "m4", "m5", "m6"}), i6({1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}),
              i6({2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3}), i6({4, 4, 4, 4, 4})}),
       "p1,p2,p3,p4,p5", "t1,t2,t3,t4,t5,t6", "m1,m2,m3,m4,m5,m6",
       {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 4, 4, 4, 4, 4}},
      {"negative counts take no values",
       {-1, 2, 0, -3, 0, 0},
       lines({" 3d     " + a8({"a", "b"}), i6({1, 2, 3, 4})}),
       "", "a,b", "", {1, 2, 3, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The marker follows the last record a case should use, so reading one too few or one too many
    // shows up in next_record.
    open(c.records + "MARK\n");
    matxs::FileData d = matxs::read_file_data(c.counts);
    EXPECT_EQ(joined(d.hprt), c.hprt);
    EXPECT_EQ(joined(d.htype), c.htype);
    EXPECT_EQ(joined(d.hmatn), c.hmatn);
    std::vector<std::int32_t> words;
    // The tables are joined in file order, which lets one list state all the integers of a case.
    for (const auto* t : {&d.ngrp, &d.jinp, &d.joutp, &d.nsubm, &d.locm}) words.insert(words.end(), t->begin(), t->end());
    EXPECT_EQ(words, c.words);
    // The joined list cannot tell where one table ends and the next begins, so the sizes are
    // checked as well; a negative count must give an empty table.
    EXPECT_EQ(d.ngrp.size(), static_cast<std::size_t>(std::max(c.counts.npart, 0)));
    EXPECT_EQ(d.nsubm.size(), static_cast<std::size_t>(std::max(c.counts.nmat, 0)));
    EXPECT_EQ(next_record(), "MARK");
    // The next case writes and opens the same file name on the same channel.
    matxs::close_file();
  }
}

// ngrp + 1 boundaries (two values for no group): 5 on the first record after the tag, 6 on
// each further one.
TEST_F(Reader, GroupStructureRecordCounts) {
  struct Case {
    const char* what;
    std::vector<std::int32_t> ngrp;
    std::string records;
    std::vector<float> emax, emin;
  };
  // The tag record gives its first 12 columns to the tag, the width of one value, which is why it
  // holds five values and later records six.
  const std::string tag = " 4d         ";
  // Some records carry a value after the last boundary, such as 7.0 after the four boundaries of
  // three groups; emin must not pick it up. Four groups have five boundaries, which fill the first
  // record and use up the next one too.
  const std::vector<Case> cases = {
      {"no group still reads two values", {0}, lines({tag + " 2.00000E+07 1.00000E-05 9.00000E+00"}), {2.0e7f}, {1.0e-5f}},
      {"one group", {1}, lines({tag + " 2.00000E+07 1.00000E-05"}), {2.0e7f}, {1.0e-5f}},
      {"negative count", {-3}, lines({tag + " 2.00000E+07 1.00000E-05"}), {2.0e7f}, {1.0e-5f}},
      {"three groups take one record", {3}, lines({tag + " 2.00000E+07 1.00000E+06 1.00000E+03 1.00000E-05 7.00000E+00"}),
       {2.0e7f}, {1.0e-5f}},
      {"four groups fill the first record and pass over the next",
       {4},
       lines({tag + " 2.00000E+07 1.00000E+06 1.00000E+03 1.00000E+00 1.00000E-05", "passed over"}),
       {2.0e7f}, {1.0e-5f}},
      {"five groups: the sixth boundary in columns 1-12 of the second record",
       {5},
       lines({tag + " 2.00000E+07 1.00000E+06 1.00000E+03 1.00000E+00 1.00000E-01", " 1.00000E-05 6.00000E+00"}),
       {2.0e7f}, {1.0e-5f}},
      {"eleven groups: 5, 6 and 1 boundaries",
       {11},
       lines({tag + " 2.00000E+07 1.00000E+07 1.00000E+06 1.00000E+05 1.00000E+04",
              " 1.00000E+03 1.00000E+02 1.00000E+01 1.00000E+00 1.00000E-01 1.00000E-02", " 1.00000E-03"}),
       {2.0e7f}, {1.0e-3f}},
      {"particles in turn",
       {4, 0},
       lines({tag + " 2.00000E+07 1.00000E+06 1.00000E+03 1.00000E+00 1.00000E-05", "passed over",
              tag + " 3.00000E+07 1.00000E+03"}),
       {2.0e7f, 3.0e7f}, {1.0e-5f, 1.0e3f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    open(c.records + "MARK\n");
    matxs::GroupBounds b = matxs::read_group_structures(c.ngrp);
    // Exact comparison works because the expected literals are the same decimals as the file's
    // fields, converted to float.
    EXPECT_EQ(b.emax, c.emax);
    EXPECT_EQ(b.emin, c.emin);
    EXPECT_EQ(next_record(), "MARK");
    matxs::close_file();
  }
}

TEST_F(Reader, MaterialControlKeepsWhatEarlierMaterialsLeft) {
  // One object reads four materials in turn, with 2, 0, -4 and 1 submaterials. A count of zero or
  // less still uses up one record after the material's own, hence the "passed over" lines.
  open(lines({" 5d fe56     5.54454E+01", " 3.00000E+02 1.00000E+10     1     3     1     0",
              " 9.00000E+02 1.00000E+01     2     4     5     9", "MARK 1",
              " 5d h1       9.99167E-01", "passed over", "MARK 2",
              " 5d o16      1.59000E+01", "passed over", "MARK 3",
              " 5d u235     2.33000E+02", " 6.00000E+02 2.00000E+00     7     8     9    10", "MARK 4"}));
  matxs::MaterialControl m;
  matxs::read_material_control(2, m);
  EXPECT_EQ(m.hmat.view(), "fe56    ");
  EXPECT_EQ(m.amass, 55.4454f);
  EXPECT_EQ(m.temp, std::vector<float>({300.0f, 900.0f}));
  EXPECT_EQ(m.sigz, std::vector<float>({1.0e10f, 10.0f}));
  EXPECT_EQ(m.itype, std::vector<std::int32_t>({1, 2}));
  EXPECT_EQ(m.n1d, std::vector<std::int32_t>({3, 4}));
  EXPECT_EQ(m.n2d, std::vector<std::int32_t>({1, 5}));
  EXPECT_EQ(m.locs, std::vector<std::int32_t>({0, 9}));
  EXPECT_EQ(next_record(), "MARK 1");

  matxs::read_material_control(0, m);
  EXPECT_EQ(m.hmat.view(), "h1      ");
  // The material has no submaterial, yet the count of 3 from fe56 still stands, and
  // read_vector_control takes its number of names from this entry.
  EXPECT_EQ(m.first_n1d(), 3);
  EXPECT_EQ(next_record(), "MARK 2");

  matxs::read_material_control(-4, m);
  EXPECT_EQ(m.hmat.view(), "o16     ");
  EXPECT_EQ(next_record(), "MARK 3");

  matxs::read_material_control(1, m);
  // One submaterial replaces entry 0 only; the 900 in entry 1 is still that of fe56.
  EXPECT_EQ(m.temp, std::vector<float>({600.0f, 900.0f}));
  EXPECT_EQ(m.n1d, std::vector<std::int32_t>({8, 4}));
  EXPECT_EQ(m.locs, std::vector<std::int32_t>({10, 9}));
  EXPECT_EQ(next_record(), "MARK 4");
}

// Calling front() on an empty vector is undefined, so the empty table needs its own answer.
TEST(MaterialControl, FirstVectorCountIsZeroBeforeAnySubmaterial) {
  EXPECT_EQ(matxs::MaterialControl{}.first_n1d(), 0);
}

TEST_F(Reader, VectorControlRecordCounts) {
  struct Case {
    const char* what;
    std::vector<std::int32_t> n1d;
    std::string records;
    std::string hvps;
  };
  // Only the first entry of n1d counts: {0, 5} reads no name. As with the file data names, 8 names
  // use up one more record and 17 do not. The "h" after seven names and the "j" after nine must
  // stay unread.
  const std::vector<Case> cases = {
      {"no submaterial yet: one record, no name", {}, lines({" 6d     nwt0"}), ""},
      {"no vectors: one record, no name", {0, 5}, lines({" 6d     nwt0"}), ""},
      {"a negative count as none", {-3}, lines({" 6d     nwt0"}), ""},
      {"7 names", {7}, lines({" 6d     " + a8({"a", "b", "c", "d", "e", "f", "g"}) + "h"}), "a,b,c,d,e,f,g"},
      {"8 names fill the first record and pass over the next",
       {8},
       lines({" 6d     " + a8({"a", "b", "c", "d", "e", "f", "g", "h"}), "passed over"}),
       "a,b,c,d,e,f,g,h"},
      {"9 names", {9}, lines({" 6d     " + a8({"a", "b", "c", "d", "e", "f", "g", "h"}), "i       j"}), "a,b,c,d,e,f,g,h,i"},
      {"17 names fill two records",
       {17},
       lines({" 6d     " + a8({"a", "b", "c", "d", "e", "f", "g", "h"}), a8({"i", "j", "k", "l", "m", "n", "o", "p", "q"})}),
       "a,b,c,d,e,f,g,h,i,j,k,l,m,n,o,p,q"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    open(c.records + "MARK\n");
    matxs::MaterialControl m;
    // The count table is set by hand, so the vector read is tested without a material record
    // before it.
    m.n1d = c.n1d;
    EXPECT_EQ(joined(matxs::read_vector_control(m)), c.hvps);
    EXPECT_EQ(next_record(), "MARK");
    matxs::close_file();
  }
}

TEST_F(Reader, MaterialScanStopsOnlyOnTheExactTagAndStepsBack) {
  // The tag is compared over all four columns and by case, so a shift by one column or a capital D
  // does not match. The second real tag shows that the scan stops at the first.
  open(lines({" 7d          1.0", "  5d shifted right", "5d   shifted left", " 5D upper case", " 5d h1       1.0", " 5d o16"}));
  matxs::scan_to_next_material();
  EXPECT_EQ(next_record(), " 5d h1       1.0");
}

TEST_F(Reader, MaterialScanReadsAtLeastTheRecordItStandsOn) {
  open(lines({" 5d h1", " 7d", " 5d o16"}));
  // The scan tests the record it stands on before moving further, so a material that follows
  // directly, with no data records between, is not skipped.
  matxs::scan_to_next_material();
  EXPECT_EQ(next_record(), " 5d h1");
}

TEST_F(Reader, MaterialScanEndsQuietlyAtTheEndOfTheFile) {
  open(lines({" 7d          1.0", " 9d"}));
  // Nothing tells the caller that no tag was found; the file simply stands at its end.
  matxs::scan_to_next_material();
  EXPECT_EQ(next_record(), "EOF");
}

}  // namespace
