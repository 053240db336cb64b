// Reads by the compiled plan of a flat layout against the layout walk over the same fields: the
// walk is forced by wrapping the field list in a group, which a plan does not take.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "common/record_walk.hpp"
#include "common/text.hpp"
#include "common/tied_read.hpp"

namespace {

using io::In;
using io::Text;

// Each record in a buffer of exactly its length, so that a read past its end shows in a build
// with AddressSanitizer.
class Records final : public io::detail::RecordSource {
 public:
  explicit Records(const std::vector<std::string>& lines) {
    for (const std::string& l : lines) {
      lines_.emplace_back(std::make_unique<char[]>(l.size()), l.size());
      std::memcpy(lines_.back().first.get(), l.data(), l.size());
    }
  }
  io::Condition next(std::string_view& r) override {
    if (read_ == lines_.size()) return io::Condition::end_of_file;
    r = {lines_[read_].first.get(), lines_[read_].second};
    ++read_;
    return io::Condition::none;
  }
  std::size_t read() const { return read_; }

 private:
  std::vector<std::pair<std::unique_ptr<char[]>, std::size_t>> lines_;
  std::size_t read_ = 0;
};

// Every variable a statement of the table reads into, set to values no field gives before each
// read, so that an item a read leaves alone shows as well as one it converts.
struct Values {
  std::int32_t ints[16];
  float reals[16];
  Text<66> text66;
  Text<10> text10;
  Text<80> text80;
  Text<3> text3;

  Values() {
    for (auto& v : ints) v = -777;
    for (auto& v : reals) v = -7.5f;
    text66.c.fill('#');
    text10.c.fill('#');
    text80.c.fill('#');
    text3.c.fill('#');
  }
  std::string bytes() const {
    std::string b(reinterpret_cast<const char*>(ints), sizeof ints);
    b.append(reinterpret_cast<const char*>(reals), sizeof reals);
    for (std::string_view t : {text66.view(), text10.view(), text80.view(), text3.view()}) b += t;
    return b;
  }
};

struct Statement {
  const char* layout;
  std::function<std::vector<In>(Values&)> items;
};

struct Result {
  io::Condition condition;
  std::size_t records_read;
  std::string values;
};

Result read(const io::Layout& layout, const Statement& s, const std::vector<std::string>& records) {
  Values v;
  std::vector<In> items = s.items(v);
  Records source(records);
  io::Condition c = io::detail::read_records(layout, items, source);
  return {c, source.read(), v.bytes()};
}

// A read of the variables that `tie` names from a Values, tied or as In items.
using TiedRead = std::function<Result(const io::Layout&, const std::vector<std::string>&, bool tied)>;
template <class Tie>
TiedRead read_of(Tie tie) {
  return [tie](const io::Layout& layout, const std::vector<std::string>& records, bool tied) {
    Values v;
    Records source(records);
    io::Condition c = std::apply(
        [&](auto&... x) {
          const In items[] = {In(x)...};
          if (tied && io::detail::fields_fit(layout, x...)) {
            std::string_view record;
            io::Condition next = source.next(record);
            return next != io::Condition::none ? next : io::detail::read_fields(record, layout, x...);
          }
          return io::detail::read_records(layout, std::span<const In>(items), source);
        },
        tie(v));
    return Result{c, source.read(), v.bytes()};
  };
}

// `text` placed in `width` columns: at their right end, or from their left with trailing
// blanks.
std::string placed(std::string_view text, std::size_t width, bool right) {
  std::string pad(width > text.size() ? width - text.size() : 0, ' ');
  return right ? pad + std::string(text) : std::string(text) + pad;
}

// A card image of six 11-column data fields and MAT, MF, MT, NS; a text too wide for its field
// leaves it blank.
std::string card(const std::vector<std::string>& data, const std::string& control, bool right = true) {
  std::string c;
  for (const std::string& d : data) c += placed(d.size() <= 11 ? d : "", 11, right);
  for (std::size_t w : {4, 2, 3, 5}) c += placed(control.size() <= w ? control : "", w, right);
  return c;
}

const std::string integer_texts[] = {
    "", "0", "7", "2631", "99999", "0000000012", "-1", "+12", "-", "+", " - ", "1 2", "12 ",
    "2147483647", "2147483648", "-2147483648", "-2147483649", "4294967296", "99999999999",
    "1.5", "12a", "1E3", "a", "\xff" "1", "\x80", "\t1", std::string("1\0", 2), "\xc3\xa9",
};
const std::string real_texts[] = {
    "", " 1.000000+0", "-2.53000-2", "6.0E+3", "1.234567+4", "300", "inf", "-NaN", "1e39",
    "1.0x", ".", "-", "1.2.3", "\xe2\x80\x93" "1.0",
};

// The card images of the table: typical HEAD, CONT and body cards, every integer and real
// text in every field it fits (right-justified and with trailing blanks), cards cut short,
// carriage returns, and records of one megabyte.
std::vector<std::string> card_table() {
  const std::string head = " 2.605600+4 5.545400+1          0          0          1          32631 2151    1";
  std::vector<std::string> cards = {head, std::string(80, ' '), ""};
  for (std::size_t length : {1, 11, 22, 40, 65, 66, 67, 68, 70, 72, 75, 79}) cards.push_back(head.substr(0, length));
  for (bool right : {true, false}) {
    for (const std::string& t : integer_texts) cards.push_back(card({" 1.0", " 2.0", t, t, t, t}, t, right));
    for (const std::string& t : real_texts) cards.push_back(card({t, t, t, t, t, t}, "1", right));
  }
  // A carriage return left in a record (the line reader takes only the one before the line
  // feed), at the card's end and inside a field.
  cards.push_back(head + "\r");
  cards.push_back(head.substr(0, 70) + "\r" + head.substr(71));
  cards.push_back(head + std::string((1 << 20) - head.size(), ' '));
  cards.push_back(std::string(1 << 20, '9'));
  cards.push_back(std::string(1 << 20, '\xff'));
  return cards;
}

TEST(ReadPlan, SameItemsRecordsAndConditionsAsTheLayoutWalk) {
  const std::vector<std::string> cards = card_table();

  // Statements of the suite's card scans, array bodies that end early or go on to further
  // records, items of another kind than their field, text items narrower and wider than
  // their field, and fields at both ends of the integer readers' widths.
  const Statement statements[] = {
      {"A66,I4,I2,I3,I5", [](Values& v) -> std::vector<In> { return {v.text66, v.ints[0], v.ints[1], v.ints[2], v.ints[3]}; }},
      {"2E11.0,4I11,I4,I2,I3,I5",
       [](Values& v) -> std::vector<In> {
         return {v.reals[0], v.reals[1], v.ints[0], v.ints[1], v.ints[2], v.ints[3], v.ints[4], v.ints[5], v.ints[6], v.ints[7]};
       }},
      {"6E11.0", [](Values& v) -> std::vector<In> { return {In::reals(std::span(v.reals, 1))}; }},
      {"6E11.0", [](Values& v) -> std::vector<In> { return {In::reals(std::span(v.reals, 6))}; }},
      {"6E11.0", [](Values& v) -> std::vector<In> { return {In::reals(std::span(v.reals, 13))}; }},
      {"6I11", [](Values& v) -> std::vector<In> { return {In::integers(std::span(v.ints, 0))}; }},
      {"6I11", [](Values& v) -> std::vector<In> { return {In::integers(std::span(v.ints, 4))}; }},
      {"6I11", [](Values& v) -> std::vector<In> { return {In::integers(std::span(v.ints, 14))}; }},
      {"A66,I4,I2,I3,I5", [](Values& v) -> std::vector<In> { return {v.text66, v.ints[0], v.reals[0], v.ints[1]}; }},
      {"A66,I4,I2,I3,I5", [](Values& v) -> std::vector<In> { return {v.ints[0], v.ints[1]}; }},
      {"2E11.0,4I11", [](Values& v) -> std::vector<In> { return {v.reals[0], v.text3, v.ints[0]}; }},
      {"A66,I4", [](Values& v) -> std::vector<In> { return {v.text10, v.ints[0], v.text80}; }},
      {"A80", [](Values& v) -> std::vector<In> { return {v.text80}; }},
      {"A80", [](Values& v) -> std::vector<In> { return {v.text66}; }},
      {"1X,I1,I16,I17,2X,A3,1P,F8.2,I20,E10.3",
       [](Values& v) -> std::vector<In> { return {v.ints[0], v.ints[1], v.ints[2], v.text3, v.reals[0], v.ints[3], v.reals[1]}; }},
      {"I2,I3,A3,E11.0",
       [](Values& v) -> std::vector<In> { return {In::integers(std::span(v.ints, 2)), v.text3, In::reals(std::span(v.reals, 2))}; }},
  };

  for (const Statement& s : statements) {
    io::Layout flat("(" + std::string(s.layout) + ")");
    io::Layout walked("((" + std::string(s.layout) + "))");
    ASSERT_FALSE(flat.plan().empty()) << s.layout;
    ASSERT_TRUE(walked.plan().empty()) << s.layout;
    for (const std::string& c : cards) {
      // The card three times, for the statements that go on to further records.
      std::vector<std::string> records(3, c);
      Result planned = read(flat, s, records), general = read(walked, s, records);
      std::string where = std::string(s.layout) + " [" + c.substr(0, 100) + "]";
      EXPECT_EQ(planned.condition, general.condition) << where;
      EXPECT_EQ(planned.records_read, general.records_read) << where;
      EXPECT_EQ(planned.values, general.values) << where;
    }
  }

  // Both ways convert an integer field through the same reader of the common form, so that
  // reader is held to the reader of every form, for every text of the table at every width.
  for (const std::string& t : integer_texts) {
    for (std::size_t width = t.size(); width <= 20; ++width) {
      for (bool right : {true, false}) {
        std::string field = placed(t, width, right);
        std::int32_t common = -777, any = -777;
        EXPECT_EQ(io::read_integer(field, common), io::read_any_integer(field, any)) << "[" << field << "]";
        EXPECT_EQ(common, any) << "[" << field << "]";
      }
    }
  }
}

// Scalar variables tied to the fields of a card read as the same variables given as In items
// through the layout walk: the card scans' statements, and those that a tied read leaves to the
// In items (an item of another kind than its field, more items than fields), texts narrower and
// wider than their field, integer fields wider than the common form's readers.
TEST(TiedRead, SameItemsRecordsAndConditionsAsInItemsThroughTheWalk) {
  const std::vector<std::string> cards = card_table();
  const std::pair<const char*, TiedRead> statements[] = {
      {"A66,I4,I2,I3,I5", read_of([](Values& v) { return std::tie(v.text66, v.ints[0], v.ints[1], v.ints[2], v.ints[3]); })},
      {"2E11.0,4I11,I4,I2,I3,I5", read_of([](Values& v) {
         return std::tie(v.reals[0], v.reals[1], v.ints[0], v.ints[1], v.ints[2], v.ints[3], v.ints[4], v.ints[5], v.ints[6], v.ints[7]);
       })},
      {"A80", read_of([](Values& v) { return std::tie(v.text80); })},
      {"A80", read_of([](Values& v) { return std::tie(v.text66); })},
      {"A3,A66", read_of([](Values& v) { return std::tie(v.text10, v.text80); })},
      {"A66,I4,I2,I3,I5", read_of([](Values& v) { return std::tie(v.text66, v.ints[0], v.reals[0], v.ints[1]); })},
      {"I4,I2", read_of([](Values& v) { return std::tie(v.ints[0], v.ints[1], v.ints[2]); })},
      {"1X,I1,I16,I17,2X,A3,1P,F8.2,I20,E10.3",
       read_of([](Values& v) { return std::tie(v.ints[0], v.ints[1], v.ints[2], v.text3, v.reals[0], v.ints[3], v.reals[1]); })},
  };
  for (const auto& [text, read] : statements) {
    io::Layout flat("(" + std::string(text) + ")");
    io::Layout walked("((" + std::string(text) + "))");
    for (const std::string& c : cards) {
      std::vector<std::string> records(3, c);
      Result tied = read(flat, records, true), general = read(walked, records, false);
      std::string where = std::string(text) + " [" + c.substr(0, 100) + "]";
      EXPECT_EQ(tied.condition, general.condition) << where;
      EXPECT_EQ(tied.records_read, general.records_read) << where;
      EXPECT_EQ(tied.values, general.values) << where;
    }
  }
}

}  // namespace
