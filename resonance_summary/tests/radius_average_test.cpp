// Averages of tabulated radii and the lethargy average of an isotope's ranges, on the values
// whose single-precision results are known.
#include "resonance_summary/radius_average.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "resonance_summary/tabulated_radius.hpp"

namespace dralum {
namespace {

template <class Average>
std::optional<float> average(const std::vector<std::pair<float, float>>& points) {
  Average a;
  for (auto [x, y] : points) a.point(x, y);
  return a.value();
}

TEST(TabulatedRadius, EnergyAverageIsTheTrapezoidAreaOverTheWidth) {
  EXPECT_EQ(average<EnergyAverage>({{1, 2}, {3, 4}}), 3.0f);
  EXPECT_EQ(average<EnergyAverage>({{1, 1}, {2, 1}, {4, 3}}), 1.66666663f);
}

TEST(TabulatedRadius, LethargyAverageIsTheTrapezoidOfApOverE) {
  // A constant radius 1 gives 0.75 / ln 2, not 1.
  EXPECT_EQ(average<LethargyAverage>({{1, 1}, {2, 1}}), 1.08202124f);
}

TEST(TabulatedRadius, PointsThatSpanNoIntervalGiveNoAverage) {
  for (const auto& points :
       std::vector<std::vector<std::pair<float, float>>>{{}, {{5, 0.9f}}, {{5, 0.9f}, {5, 0.8f}}}) {
    EXPECT_EQ(average<EnergyAverage>(points), std::nullopt);
    EXPECT_EQ(average<LethargyAverage>(points), std::nullopt);
  }
}

struct Ranges {
  std::vector<float> eh;
  std::vector<float> ap;
  std::vector<float> code;
};

IsotopeRadius isotope(const Ranges& r, int i = 3) {
  RangeTable ehr{};
  RangeTable apr{};
  RangeTable lruf{};
  for (std::size_t j = 0; j < r.eh.size(); ++j) {
    ehr[i][j] = r.eh[j];
    apr[i][j] = r.ap[j];
    lruf[i][j] = r.code[j];
  }
  // Entries past the isotope's ranges must not be read.
  for (std::size_t j = r.eh.size(); j < max_ranges; ++j) {
    ehr[i][j] = 1.0e9f;
    apr[i][j] = 99.0f;
  }
  return ehapi(i, static_cast<std::int32_t>(r.eh.size()), ehr, apr, lruf);
}

TEST(Ehapi, AverageOverTheRangesThatMeetFourTo9118eV) {
  struct Case {
    Ranges r;
    float apiso;
  };
  const float res = range_code(1, 3);
  const float unr = range_code(2, 1);
  const Case cases[] = {
      {{{20000}, {0.95f}, {res}}, 0.95f},
      {{{1.0f, 100, 10000}, {0.5f, 0.6f, 0.7f}, {res, res, res}}, 0.658367872f},
      {{{1000, 5000}, {0.9f, 0.8f}, {res, unr}}, 0.871413171f},  // range 2 taken up to 9118 eV
      {{{20000, 100000}, {0.75f, 0.6f}, {res, unr}}, 0.75f},
      {{{4.0f, 20000}, {0.5f, 0.6f}, {res, res}}, 0.6f},                  // a bound of exactly 4 eV adds nothing
      {{{9118.0f, 20000}, {0.5f, 0.6f}, {res, res}}, 0.5f},               // a bound of exactly 9118 eV ends the sum
      {{{1.0f, 2.0f, 3.0f}, {0.5f, 0.6f, 0.7f}, {res, res, res}}, 0.7f},  // all below 4 eV
      {{{10000, 20000}, {0.5f, 0.6f}, {res, unr}}, 0.5f},                 // the first range covers the interval
      {{{1.0f, 4.0f}, {0.5f, 0.6f}, {res, res}}, 0.6f},                   // none above 4 eV, the last exactly 4
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.r.eh.front());
    EXPECT_EQ(isotope(c.r).apiso, c.apiso);
  }
}

TEST(Ehapi, BoundsOfTheLastResolvedAndLastUnresolvedRange) {
  IsotopeRadius r = isotope({{1000, 5000}, {0.9f, 0.8f}, {range_code(1, 3), range_code(2, 1)}});
  EXPECT_EQ(r.erui, 1000.0f);
  EXPECT_EQ(r.euui, 5000.0f);
  EXPECT_TRUE(r.resolved);
  // LRU 0 counts as resolved; 2.1 and 2.2 as unresolved; the later range of a kind wins.
  r = isotope(
      {{10, 20, 30, 40}, {1, 1, 1, 1}, {range_code(0, 0), range_code(2, 2), range_code(1, 3), range_code(2, 1)}});
  EXPECT_EQ(r.erui, 30.0f);
  EXPECT_EQ(r.euui, 40.0f);
  r = isotope({{20000}, {0.95f}, {range_code(1, 3)}});
  EXPECT_EQ(r.erui, 20000.0f);
  EXPECT_EQ(r.euui, 0.0f);
}

TEST(Ehapi, IsotopeWithoutAResolvedRangeOrWithoutRanges) {
  IsotopeRadius r = isotope({{5000, 100000}, {0.8f, 0.7f}, {range_code(2, 1), range_code(2, 2)}});
  EXPECT_FALSE(r.resolved);
  EXPECT_EQ(r.erui, 0.0f);
  EXPECT_EQ(r.euui, 100000.0f);
  r = isotope({{}, {}, {}});
  EXPECT_EQ(r.apiso, 0.0f);
  EXPECT_FALSE(r.resolved);
  EXPECT_EQ(r.euui, 0.0f);
}

TEST(RangeCode, FormedInDoubleAndRoundedToSingle) {
  EXPECT_EQ(range_code(1, 3), 1.29999995f);
  EXPECT_EQ(range_code(2, 1), 2.0999999f);
  EXPECT_EQ(range_code(0, 0), 0.0f);
  EXPECT_EQ(atomic_weight(55.454f), 55.934505f);
}

}  // namespace
}  // namespace dralum
