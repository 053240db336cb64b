// The walk through a resonance section: what it takes from each representation, and that it
// leaves the channel right after the section's body (the card marked NEXT-CARD).
#include "resonance_summary/resonance_section.hpp"

#include <gtest/gtest.h>

#include "channel_fixture.hpp"
#include "endf_tape.hpp"

namespace dralum {
namespace {

using dralum_test::Tape;

class Getaps : public dralum_test::OnChannel1 {
 protected:
  // The section's records after the TPID card, then the marker card.
  void walk(const Tape& t) {
    const std::string& s = t.str();
    load(s.substr(s.find('\n') + 1) + " NEXT-CARD" + std::string(56, ' ') + "2631 2151    9\n");
    getaps(1, m);
    EXPECT_EQ(next_text(), " NEXT-CARD ");
  }
  static Tape head(long nis, double awr = 55.454) {
    Tape t;
    t.section(2631, 2, 151).cont(26056.0, awr, 0, 0, nis, 0);
    return t;
  }
  Material m;
};

TEST_F(Getaps, RadiusOnlySectionReadsFourRecordsAndTakesTheMaterialsWeight) {
  Tape t = head(1);
  t.cont(26056.0, 1.0, 0, 0, 1, 0).cont(1.0e-5, 1.0e5, 0, 0, 0, 0).cont(0.0, 0.61, 0, 0, 0, 0);
  walk(t);
  EXPECT_EQ(m.za, 26056.0f);
  EXPECT_EQ(m.aw, 55.934505f);  // with the neutron mass in single precision
  EXPECT_EQ(m.nis, 1);
  EXPECT_EQ(m.nrr[0], 1);
  EXPECT_EQ(m.zai[0], 26056.0f);
  EXPECT_EQ(m.abn[0], 1.0f);
  EXPECT_EQ(m.awi[0], m.aw);
  EXPECT_EQ(m.ehr[0][0], 1.0e5f);
  EXPECT_EQ(m.apr[0][0], 0.61f);
  EXPECT_EQ(m.lruf[0][0], 0.0f);
}

TEST_F(Getaps, RadiusOnlySectionWithATabulatedRadiusReadsTheTableFirst) {
  Tape t = head(1);
  t.cont(26056.0, 1.0, 0, 0, 1, 0).cont(1.0e-5, 1.0e5, 0, 0, 1, 0);
  t.tab1(0, 0, {{2, 2}}, {{1, 2}, {3, 4}}).cont(0.0, 0.61, 0, 0, 0, 0);
  walk(t);
  EXPECT_EQ(m.apr[0][0], 3.0f);
}

TEST_F(Getaps, NoIsotopeConsumesTheHeadAlone) {
  // Two more records are read and stepped back over, so they must read as CONT records.
  Tape t = head(0);
  t.cont(1.2345, 0, 0, 0, 0, 0).cont(0, 0, 0, 0, 0, 0);
  const std::string& s = t.str();
  load(s.substr(s.find('\n') + 1));
  getaps(1, m);
  EXPECT_EQ(next_text(), " 1.234500+0");
  EXPECT_EQ(m.nis, 0);
  EXPECT_EQ(m.aw, 55.934505f);
}

TEST_F(Getaps, ResolvedFormsTakeApAndTheWeightOfTheLastList) {
  Tape t = head(1);
  t.cont(26056.0, 1.0, 0, 0, 3, 0);
  // SLBW with two l-values: AWRI of the second LIST stands.
  t.cont(1.0e-5, 100.0, 1, 1, 0, 0).cont(0.0, 0.5, 0, 0, 2, 0);
  t.list(55.0, 0.0, 0, 0, 1, {1, 2, 3, 4, 5, 6}).list(55.5, 0.0, 1, 0, 1, {1, 2, 3, 4, 5, 6});
  // Reich-Moore with an energy-dependent radius: averaged over energy, the CONT's AP unused.
  t.cont(100.0, 2000.0, 1, 3, 1, 0).tab1(0, 0, {{3, 2}}, {{1, 1}, {2, 1}, {4, 3}}).cont(0.0, 9.9, 0, 0, 1, 0);
  t.list(56.0, 0.0, 0, 0, 7, std::vector<double>(42, 1.0));
  // Adler-Adler (LRF 4) with a tabulated radius: averaged over lethargy; weight of the background.
  t.cont(2000.0, 3000.0, 1, 4, 1, 0).tab1(0, 0, {{2, 2}}, {{1, 1}, {2, 1}}).cont(0.0, 9.9, 0, 0, 2, 0);
  t.list(57.0, 0.0, 0, 0, 0, {1, 2, 3});
  t.cont(0, 0, 0, 0, 1, 0).list(99.0, 0, 0, 0, 0, std::vector<double>(12, 0.5));
  t.cont(0, 0, 1, 0, 2, 0).list(98.0, 0, 0, 0, 0, {1}).list(97.0, 0, 0, 0, 0, {});
  walk(t);
  EXPECT_EQ(m.nrr[0], 3);
  EXPECT_EQ(m.apr[0][0], 0.5f);
  EXPECT_EQ(m.apr[0][1], 1.66666663f);
  EXPECT_EQ(m.apr[0][2], 1.08202124f);
  EXPECT_EQ(m.lruf[0][0], 1.10000002f);
  EXPECT_EQ(m.lruf[0][1], 1.29999995f);
  EXPECT_EQ(m.lruf[0][2], 1.39999998f);
  EXPECT_EQ(m.ehr[0][2], 3000.0f);
  EXPECT_EQ(m.awi[0], atomic_weight(57.0f));
}

TEST_F(Getaps, UnresolvedFormsTakeApAndTheWeightOfTheLastLValue) {
  Tape t = head(3);
  // LRF 1 with LFW 0: weight from each LIST.
  t.cont(26056.0, 0.5, 0, 0, 1, 0).cont(1.0e4, 1.0e5, 2, 1, 0, 0).cont(0.0, 0.7, 0, 0, 2, 0);
  t.list(54.0, 0, 0, 0, 1, {0, 0, 1, 2, 3, 4}).list(54.5, 0, 1, 0, 1, {0, 0, 1, 2, 3, 4});
  // LRF 1 with LFW 1: the opening LIST holds the NE energies, AP is its C2 and NLS its N2.
  t.cont(26057.0, 0.3, 0, 1, 1, 0).cont(1.0e4, 1.0e5, 2, 1, 0, 0).list(0.0, 0.8, 0, 0, 1, {1.0e4, 2.0e4, 5.0e4});
  t.cont(55.0, 0, 0, 0, 2, 0)
      .list(0, 0, 0, 1, 0, std::vector<double>(9, 1.0))
      .list(0, 0, 0, 1, 0, std::vector<double>(9, 1.0));
  // LRF 2: weight from the second l-value CONT.
  t.cont(26058.0, 0.2, 0, 0, 1, 0).cont(1.0e4, 1.0e5, 2, 2, 0, 0).cont(0.0, 0.9, 0, 0, 2, 0);
  t.cont(56.0, 0, 0, 0, 1, 0).list(0.5, 0, 5, 0, 2, std::vector<double>(18, 1.0));
  t.cont(56.5, 0, 1, 0, 2, 0)
      .list(0.5, 0, 5, 0, 1, std::vector<double>(12, 1.0))
      .list(1.5, 0, 5, 0, 1, std::vector<double>(12, 1.0));
  walk(t);
  EXPECT_EQ(m.apr[0][0], 0.7f);
  EXPECT_EQ(m.awi[0], atomic_weight(54.5f));
  EXPECT_EQ(m.apr[1][0], 0.8f);
  EXPECT_EQ(m.awi[1], atomic_weight(55.0f));
  EXPECT_EQ(m.apr[2][0], 0.9f);
  EXPECT_EQ(m.awi[2], atomic_weight(56.5f));
  EXPECT_EQ(m.lruf[1][0], 2.0999999f);
  EXPECT_EQ(m.zai[2], 26058.0f);
  EXPECT_EQ(m.abn[2], 0.2f);
}

TEST_F(Getaps, RadiusOnlyRangesOfSeveralIsotopesAndAnIsotopeWithoutRanges) {
  Tape t = head(3);
  t.cont(26054.0, 0.1, 0, 0, 1, 0).cont(1.0e-5, 1.0e5, 0, 0, 0, 0).cont(0.0, 0.45, 0, 0, 0, 0);
  t.cont(26056.0, 0.8, 0, 0, 0, 0);
  t.cont(26057.0, 0.1, 0, 0, 1, 0).cont(1.0e-5, 1.0e5, 0, 0, 0, 0).cont(0.0, 0.55, 0, 0, 0, 0);
  walk(t);
  EXPECT_EQ(m.apr[0][0], 0.45f);
  EXPECT_EQ(m.nrr[1], 0);
  EXPECT_EQ(m.zai[1], 26056.0f);
  EXPECT_EQ(m.apr[2][0], 0.55f);
  // No record of these ranges gives AWRI.
  EXPECT_EQ(m.awi[0], 0.0f);
  EXPECT_EQ(m.awi[2], 0.0f);
}

TEST_F(Getaps, RadiusOnlyRangeAheadOfAResolvedRangeKeepsTheWalkInStep) {
  Tape t = head(1);
  t.cont(26056.0, 1.0, 0, 0, 2, 0);
  t.cont(1.0e-5, 1.0, 0, 0, 0, 0).cont(0.0, 0.45, 0, 0, 0, 0);
  t.cont(1.0, 100.0, 1, 2, 0, 0).cont(0.0, 0.5, 0, 0, 1, 0).list(55.0, 0, 0, 0, 1, {1, 2, 3, 4, 5, 6});
  walk(t);
  EXPECT_EQ(m.apr[0][0], 0.45f);
  EXPECT_EQ(m.ehr[0][1], 100.0f);
  EXPECT_EQ(m.apr[0][1], 0.5f);
}

TEST_F(Getaps, TabulatedRadiusOutsideTheResolvedRangeIsReadInStep) {
  Tape t = head(1);
  t.cont(26056.0, 1.0, 0, 0, 2, 0);
  // A table with one point spans nothing: the CONT's AP stands.
  t.cont(1.0e-5, 1.0e3, 1, 2, 1, 0).tab1(0, 0, {{1, 2}}, {{5.0, 0.3}}).cont(0.0, 0.5, 0, 0, 0, 0);
  t.cont(1.0e3, 1.0e5, 2, 2, 1, 0).tab1(0, 0, {{2, 2}}, {{1.0e3, 0.5}, {1.0e5, 1.0}}).cont(0.0, 9.9, 0, 0, 0, 0);
  walk(t);
  EXPECT_EQ(m.apr[0][0], 0.5f);
  EXPECT_EQ(m.apr[0][1], 0.75f);
}

TEST_F(Getaps, EachSectionStartsFromZero) {
  Tape first = head(1);
  first.cont(26056.0, 1.0, 0, 0, 2, 0).cont(1.0e-5, 100.0, 1, 2, 0, 0).cont(0.0, 0.5, 0, 0, 1, 0);
  first.list(55.0, 0, 0, 0, 1, {1, 2, 3, 4, 5, 6}).cont(100.0, 1.0e5, 2, 2, 0, 0).cont(0.0, 0.6, 0, 0, 0, 0);
  walk(first);
  EXPECT_EQ(m.awi[0], atomic_weight(55.0f));
  EXPECT_EQ(m.apr[0][1], 0.6f);
  Tape second = head(2);
  second.cont(26054.0, 0.5, 0, 0, 1, 0).cont(1.0e-5, 1.0e5, 0, 0, 0, 0).cont(0.0, 0.45, 0, 0, 0, 0);
  second.cont(26056.0, 0.5, 0, 0, 1, 0).cont(1.0e-5, 1.0e5, 5, 0, 0, 0);  // an LRU of no known kind
  walk(second);
  EXPECT_EQ(m.awi[0], 0.0f);
  EXPECT_EQ(m.apr[0][1], 0.0f);
  EXPECT_EQ(m.apr[1][0], 0.0f);
  EXPECT_EQ(m.nrr[1], 1);
}

}  // namespace
}  // namespace dralum
