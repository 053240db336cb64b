// The record readers consume exactly the card images of their record and read only the fields
// that hold its values.
#include "resonance_summary/endf_records.hpp"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "channel_fixture.hpp"
#include "endf_tape.hpp"

namespace dralum {
namespace {

using dralum_test::Tape;

// Keeps the points in the order they arrive, so that a test can check their number, order and
// values.
class Recorder final : public PointSink {
 public:
  void point(float x, float y) override { points.emplace_back(x, y); }
  std::vector<std::pair<float, float>> points;
};

using Readers = dralum_test::OnChannel1;

// One card image: 66 data columns, 14 control columns and a line feed, 81 bytes in all, the step
// used below to find a card from the end of a tape.
std::string card(std::string_view data, std::string_view control = " 125 2151    1") {
  std::string d(data);
  d.resize(66, ' ');
  return d + std::string(control) + "\n";
}
// Follows the record under test. next_text() returns its first 11 columns only when the reader
// stopped at the record's end, neither a card short nor a card beyond.
const std::string marker = card(" NEXT-CARD ");

TEST_F(Readers, ListConsumesItsBodyCardsOnly) {
  struct Case {
    std::size_t npl;
    int body_cards;
  };
  // Values go six to a card: 6 and 12 fill their cards exactly, 7 spills one value onto a second
  // card, and 0 leaves the CONT with no body.
  for (Case c : {Case{6, 1}, Case{7, 2}, Case{0, 0}, Case{12, 2}}) {
    std::vector<double> values;
    for (std::size_t k = 0; k < c.npl; ++k) values.push_back(static_cast<double>(k + 1));
    Tape t;
    t.section(125, 2, 151).list(1.5, 2.5, 3, 4, 5, values);
    std::string tape = t.str().substr(t.str().find('\n') + 1);  // without the TPID card
    // The last body card holds letters after its last value: they must not be read.
    std::size_t last = tape.size() - 81;
    // With 7 values, 7 % 6 = 1 field is used on the last card, so the letters take its second
    // field. A full card or an empty list has no free field.
    if (c.npl % 6 != 0) tape.replace(last + 11 * (c.npl % 6), 11, "LETTERS-NOT");
    SCOPED_TRACE(c.npl);
    load(tape + marker);
    std::array<float, 16> b;
    // The values start at 1, so a slot still at -1 was not written.
    b.fill(-1);
    Cont cont;
    rdlist(1, cont, std::span<float>(b.data(), b.size()));
    EXPECT_EQ(cont.c1, 1.5f);
    EXPECT_EQ(cont.c2, 2.5f);
    EXPECT_EQ(cont.l1, 3);
    EXPECT_EQ(cont.l2, 4);
    EXPECT_EQ(cont.n1, static_cast<std::int32_t>(c.npl));
    EXPECT_EQ(cont.n2, 5);
    EXPECT_EQ(cont.control.mat, 125);
    EXPECT_EQ(cont.control.mf, 2);
    EXPECT_EQ(cont.control.mt, 151);
    for (std::size_t k = 0; k < b.size(); ++k) EXPECT_EQ(b[k], k < c.npl ? float(k + 1) : -1.0f) << k;
    EXPECT_EQ(next_text(), " NEXT-CARD ");
  }
}

TEST_F(Readers, ListLongerThanItsTableKeepsTheFirstValuesAndPassesOverTheRest) {
  std::vector<double> values;
  for (int k = 0; k < 40; ++k) values.push_back(k);
  Tape t;
  t.section(125, 2, 151).list(0, 0, 0, 0, 0, values);
  load(t.str() + marker);
  next_text();  // TPID
  std::array<float, 12> b;
  b.fill(-1);
  Cont cont;
  // The span ends two slots before the array does, so b[10] and b[11] show a write past it; all 7
  // body cards must still be consumed to reach the marker.
  rdlist(1, cont, std::span<float>(b.data(), 10));  // room for 10 of the 40
  for (int k = 0; k < 10; ++k) EXPECT_EQ(b[k], float(k));
  EXPECT_EQ(b[10], -1.0f);
  EXPECT_EQ(b[11], -1.0f);
  EXPECT_EQ(next_text(), " NEXT-CARD ");
}

TEST_F(Readers, Tab1ConsumesInterpolationAndPointCards) {
  struct Case {
    std::vector<std::pair<long, long>> interpolation;
    std::size_t np;
  };
  // Pairs and points both go three to a card: the last case has two cards for its 4 pairs and
  // three for its 7 points, the third case has neither.
  for (const Case& c :
       {Case{{{4, 2}}, 4}, Case{{{1, 1}, {3, 2}}, 3}, Case{{}, 0}, Case{{{1, 2}, {2, 3}, {3, 4}, {4, 5}}, 7}}) {
    std::vector<std::pair<double, double>> points;
    for (std::size_t k = 0; k < c.np; ++k) points.emplace_back(double(k + 1), 10.0 * double(k + 1));
    Tape t;
    t.section(125, 2, 151).tab1(0.5, 0.25, c.interpolation, points);
    std::string tape = t.str().substr(t.str().find('\n') + 1);
    // The interpolation card after its last pair holds letters that must not be read.
    std::size_t pairs = c.interpolation.size();
    if (pairs % 3 != 0) {
      std::size_t cards_of_points = (c.np + 2) / 3;
      // Counts back over the point cards: 1 pair and 4 points give (4 + 2) / 3 = 2, so the
      // interpolation card starts 3 * 81 = 243 bytes before the end, and the letters go in at
      // offset 22, after the pair.
      std::size_t last_interpolation = tape.size() - 81 * (cards_of_points + 1);
      tape.replace(last_interpolation + 22 * (pairs % 3), 11, "LETTERS-NOT");
    }
    SCOPED_TRACE(c.np);
    load(tape + marker);
    std::array<std::int32_t, 6> nbt;
    std::array<std::int32_t, 6> interpolation;
    nbt.fill(-1);
    interpolation.fill(-1);
    Recorder r;
    Cont cont;
    rdtab1(1, cont, nbt, interpolation, r);
    EXPECT_EQ(cont.c1, 0.5f);
    EXPECT_EQ(cont.c2, 0.25f);
    EXPECT_EQ(cont.n1, static_cast<std::int32_t>(pairs));
    EXPECT_EQ(cont.n2, static_cast<std::int32_t>(c.np));
    for (std::size_t k = 0; k < nbt.size(); ++k) {
      EXPECT_EQ(nbt[k], k < pairs ? c.interpolation[k].first : -1);
      EXPECT_EQ(interpolation[k], k < pairs ? c.interpolation[k].second : -1);
    }
    ASSERT_EQ(r.points.size(), c.np);
    for (std::size_t k = 0; k < c.np; ++k) EXPECT_EQ(r.points[k], std::make_pair(float(k + 1), 10.0f * float(k + 1)));
    EXPECT_EQ(next_text(), " NEXT-CARD ");
  }
}

TEST_F(Readers, Tab1OfManyPointsGivesEveryPointAndKeepsThePairsItHasRoomFor) {
  std::vector<std::pair<long, long>> interpolation;
  for (long k = 1; k <= 5; ++k) interpolation.emplace_back(k, 2);
  std::vector<std::pair<double, double>> points;
  for (int k = 0; k < 25000; ++k) points.emplace_back(k + 1, 1.0);
  Tape t;
  t.section(125, 2, 151).tab1(0, 0, interpolation, points);
  load(t.str() + marker);
  next_text();
  std::array<std::int32_t, 3> nbt{};
  std::array<std::int32_t, 3> interp{};
  Recorder r;
  Cont cont;
  // Room for 2 of the 5 pairs, with a third slot that must stay 0. The other pairs still have to
  // be passed over, onto a second card, before the first point is found.
  rdtab1(1, cont, std::span<std::int32_t>(nbt.data(), 2), std::span<std::int32_t>(interp.data(), 2), r);
  EXPECT_EQ(nbt, (std::array<std::int32_t, 3>{1, 2, 0}));
  EXPECT_EQ(interp, (std::array<std::int32_t, 3>{2, 2, 0}));
  ASSERT_EQ(r.points.size(), 25000u);
  EXPECT_EQ(r.points.back().first, 25000.0f);
  EXPECT_EQ(next_text(), " NEXT-CARD ");
}

TEST_F(Readers, FieldsAndControlColumns) {
  // Fields are cut by column, not by separators: on the body card " 9.22340+ 4" has a blank inside
  // its exponent and the next value starts right behind it.
  load(card(" 2.605600+4           ", "  -1 0  0    0") +  // bare-sign exponent, blank field
       card(" 1.000000+0 2.000000+0          1          2          3          4").substr(0, 66) + "\n" +
       card("                                            2", " 125 2151    3") +
       card(" 9.22340+ 4-2.53000-2", "LETTERS-IN-CTL") +  // control columns of a body card
       card("  ZSYM-AM 1  +1.0 text -7", "1234 1  2    3"));
  Cont c;
  rdcont(1, c);
  EXPECT_EQ(c.c1, 26056.0f);
  EXPECT_EQ(c.c2, 0.0f);
  EXPECT_EQ(c.control.mat, -1);
  rdcont(1, c);  // a 66-column line: the control fields read as 0
  EXPECT_EQ(c.c2, 2.0f);
  EXPECT_EQ(c.n2, 4);
  EXPECT_EQ(c.control.mat, 0);
  EXPECT_EQ(c.control.mf, 0);
  EXPECT_EQ(c.control.mt, 0);
  EXPECT_EQ(c.control.ns, 0);
  std::array<float, 2> b{};
  // The CONT of this LIST gives nothing but N1 = 2, so one body card is read, and the letters in
  // its control columns must not be parsed as numbers.
  rdlist(1, c, b);
  EXPECT_EQ(b[0], 92234.0f);
  EXPECT_EQ(b[1], -0.0253f);
  io::Text<66> hl;
  Control control;
  rdhead(1, hl, control);  // columns 1-66 as they stand
  EXPECT_EQ(hl.view(), io::Text<66>("  ZSYM-AM 1  +1.0 text -7").view());
  EXPECT_EQ(control.mat, 1234);
  EXPECT_EQ(control.mf, 1);
  EXPECT_EQ(control.mt, 2);
  EXPECT_EQ(control.ns, 3);
}

}  // namespace
}  // namespace dralum
