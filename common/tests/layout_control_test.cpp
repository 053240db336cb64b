/*
 * Runs layouts over records held in memory and checks which records come out or are consumed,
 * which items change and which condition is returned. The helper functions build a Layout from
 * text and pass it with the item list to write_records or read_records, which call back into a
 * Records object that stands in for a channel. Write tests compare the collected lines, while read
 * tests look at the variables and at how many records were taken. The last test needs no records,
 * as it checks only which texts Layout::from_text accepts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/record_walk.hpp"
#include "common/text.hpp"

namespace {

using io::In;
using io::Layout;
using io::Out;

class Records final : public io::detail::RecordSink, public io::detail::RecordSource {
 public:
  explicit Records(std::vector<std::string> lines = {}) : lines_(std::move(lines)) {}
  io::Condition put(std::string_view r) override {
    lines_.emplace_back(r);
    return io::Condition::none;
  }
  // The view points into lines_, so it holds only until a put makes the vector grow. At the end r
  // is left as it was, and further calls give end_of_file again.
  io::Condition next(std::string_view& r) override {
    if (read_ == lines_.size()) return io::Condition::end_of_file;
    r = lines_[read_++];
    return io::Condition::none;
  }
  const std::vector<std::string>& lines() const { return lines_; }
  std::size_t read() const { return read_; }

 private:
  std::vector<std::string> lines_;
  // Index of the next record to hand out, which is also the count of records consumed so far.
  std::size_t read_ = 0;
};

// A condition other than none is reported without stopping the test, so the lines collected up to
// then are still returned.
std::vector<std::string> written(const char* layout, std::initializer_list<Out> items) {
  Records r;
  EXPECT_EQ(io::detail::write_records(Layout(layout), std::span<const Out>(items.begin(), items.size()), r), io::Condition::none);
  return r.lines();
}

// The caller keeps r, so it can ask afterwards how many records the read consumed.
io::Condition read(const char* layout, std::initializer_list<In> items, Records& r) {
  return io::detail::read_records(Layout(layout), std::span<const In>(items.begin(), items.size()), r);
}

// The first record takes "head" and 1 to 9. Items remain, so the walk resumes at (9I8) and not at
// A: 10 to 18 fill 9 * 8 = 72 columns, and 19 and 20 end the third record early.
TEST(LayoutWrite, RestartAtLastTopLevelGroup) {
  std::int32_t v[20];
  for (int i = 0; i < 20; ++i) v[i] = i + 1;
  auto lines = written("(A,(9I8))", {"head", Out::integers(v)});
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "head       1       2       3       4       5       6       7       8       9");
  EXPECT_EQ(lines[1].size(), 72u);
  EXPECT_EQ(lines[2], "      19      20");
}

// The last item ends at column 6+2+3+11+6+2+3 = 33. The second 11X only moves the position, so it
// adds no trailing blanks.
TEST(LayoutWrite, RecordEndsAtLastWrittenColumn) {
  auto lines = written("(A6,I2,I3,11X,A6,I2,I3,11X,2I11)", {"ab", 1, 2, "cd", 3, 4});
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].size(), 33u);
  EXPECT_EQ(lines[0], "    ab 1  2               cd 3  4");
}

TEST(LayoutWrite, EmptyRecordWithoutItemsAndTrailingLiteral) {
  EXPECT_EQ(written("(A40)", {}), std::vector<std::string>{""});
  // A literal after the last item is still written, which is how a layout text such as (A080) can
  // be built from a number.
  EXPECT_EQ(written("('(A',I3.3,')')", {80}), std::vector<std::string>{"(A080)"});
  EXPECT_EQ(written("(1X,A3,5X)", {"abc"}), std::vector<std::string>{" abc"});
}

TEST(LayoutWrite, ScaleFactorHoldsAcrossGroupsAndZeroPResets) {
  float r[3] = {20.0f, 0.5f, 1.25f};
  auto lines = written("(A,1P,2E10.3,0P,F6.2)", {"x", Out::reals(r)});
  // Under 1P, 20.0 prints as 2.000E+01. Without the 0P the scale would also reach F6.2 and print
  // 1.25 as 12.50.
  EXPECT_EQ(lines, std::vector<std::string>{"x 2.000E+01 5.000E-01  1.25"});
  float g[10] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  lines = written("(A8,(1P,9E8.2))", {"label", Out::reals(g)});
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1], "1.00E+01");
}

TEST(LayoutWrite, RecordLongerThanTheLongestRecordIsRefused) {
  auto write = [](const char* layout, std::initializer_list<Out> items, Records& r) {
    return io::detail::write_records(Layout(layout), std::span<const Out>(items.begin(), items.size()), r);
  };
  Records fits;
  // 10 * 100000 + 48575 blanks and one character make 1048576 columns, exactly the longest record.
  // One more blank below is refused, and nothing reaches the sink.
  EXPECT_EQ(write("(10(100000X),48575X,A1)", {"x"}, fits), io::Condition::none);
  ASSERT_EQ(fits.lines().size(), 1u);
  EXPECT_EQ(fits.lines()[0].size(), io::longest_record);
  Records beyond;
  EXPECT_EQ(write("(10(100000X),48576X,A1)", {"x"}, beyond), io::Condition::too_long);
  EXPECT_TRUE(beyond.lines().empty());
  // Few steps, each moving far to the right: a record of billions of columns (found by fuzzing).
  Records literals;
  EXPECT_EQ(write("(686(','(88(''56566x0I86x0I8)(''56566x0I86x0I8)))'-///'0A)", {}, literals), io::Condition::too_long);
}

// With eight names the list is used up at the last A8, so the walk goes on through the slash and
// takes a second record. With seven it stops at the unused eighth A8, before the slash.
TEST(LayoutRead, SlashAfterLastItemReadsOneMoreRecord) {
  io::Text<8> names[8];
  Records eight({"        aaaaaaaabbbbbbbbccccccccddddddddeeeeeeeeffffffffgggggggghhhhhhhh", "second", "third"});
  read("(8X,8A8/(9A8))", {In::texts(std::span<io::Text<8>>(names, 8))}, eight);
  EXPECT_EQ(eight.read(), 2u);
  EXPECT_EQ(names[7].view(), "hhhhhhhh");
  Records seven({"        aaaaaaaabbbbbbbbccccccccddddddddeeeeeeeeffffffffgggggggg", "second"});
  read("(8X,8A8/(9A8))", {In::texts(std::span<io::Text<8>>(names, 7))}, seven);
  EXPECT_EQ(seven.read(), 1u);
}

// The fields up to I4 cover 2 * 11 + 4 * 11 + 4 = 70 columns, so the last three lie wholly past
// the record's end and are set to 0, not left at -1.
TEST(LayoutRead, ShortRecordReadsAsBlanks) {
  float a = -1, b = -1;
  std::int32_t mat = -1, mf = -1, mt = -1, ns = -1, l1 = 0, l2 = 0, n1 = 0, n2 = 0;
  std::string line = " 1.000000+0-2.53000-2          1          2          3          4  125";
  Records r({line.substr(0, 70)});
  ASSERT_EQ(read("(2E11.0,4I11,I4,I2,I3,I5)", {a, b, l1, l2, n1, n2, mat, mf, mt, ns}, r),
            io::Condition::none);
  EXPECT_EQ(a, 1.0f);
  EXPECT_EQ(b, -0.0253f);
  EXPECT_EQ(n2, 4);
  EXPECT_EQ(mat, 125);
  EXPECT_EQ(mf, 0);
  EXPECT_EQ(mt, 0);
  EXPECT_EQ(ns, 0);
}

TEST(LayoutRead, ConditionsKeepEarlierItemsAndEndOfFile) {
  std::int32_t x = 0, y = 7;
  Records bad({"   12  1.5"});
  // The second field, "  1.5", is no integer: y keeps its 7, while x already holds 12.
  EXPECT_EQ(read("(2I5)", {x, y}, bad), io::Condition::malformed);
  EXPECT_EQ(x, 12);
  EXPECT_EQ(y, 7);
  Records none;
  EXPECT_EQ(read("(I5)", {}, none), io::Condition::end_of_file);
  Records two({"1", "2"});
  // A read without items still consumes one record.
  EXPECT_EQ(read("(I5)", {}, two), io::Condition::none);
  EXPECT_EQ(two.read(), 1u);
}

// Without an inner group the whole layout repeats, so five reals at two per record take three
// records.
TEST(LayoutRead, RestartReadsFurtherRecords) {
  float v[5];
  Records r({"  1.0  2.0", "  3.0  4.0", "  5.0"});
  ASSERT_EQ(read("(2E5.0)", {In::reals(v)}, r), io::Condition::none);
  EXPECT_EQ(v[4], 5.0f);
  EXPECT_EQ(r.read(), 3u);
}

TEST(LayoutText, ParsesRunTimeTextsAndRejectsBadOnes) {
  const Layout* a = Layout::from_text("(A080)");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->descriptors()[0].width, 80);
  // The same text gives the same Layout object again, not merely an equal one.
  EXPECT_EQ(Layout::from_text("(A080)"), a);
  for (const char* bad : {"A80", "(A80", "(I)", "(F8)", "(Z5)", "(A80))", "('abc)"}) EXPECT_EQ(Layout::from_text(bad), nullptr) << bad;
  // Nested repeat counts whose walk would write a literal billions of times.
  EXPECT_EQ(Layout::from_text("(236(118('('(5('('))(236(118('('(5('('))))('('(5('('))))))('('(5('('))))"), nullptr);
  EXPECT_EQ(Layout::from_text("(1818(11((0()1818(11((0()))())))()))"), nullptr);
  // Deep nesting alone is no ground for refusal: this one comes to 99 * 99 * 99 = 970299 fields.
  EXPECT_NE(Layout::from_text("(99(99(99I1)))"), nullptr);
}

}  // namespace
