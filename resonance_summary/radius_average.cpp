/*
 * Turns an isotope's range table into one mean radius and two bounds. The averaging reads the
 * upper bounds as ascending, since each range starts where the one before it ended.
 */
#include "resonance_summary/radius_average.hpp"

#include <algorithm>
#include <cmath>

namespace dralum {
namespace {

constexpr float low = 4.0f;      // eV
constexpr float high = 9118.0f;  // eV
// ln(9118 / 4) = ln(2279.5), rounded to single precision.
constexpr float interval_lethargy = 7.73171139f;

float lethargy_average(const std::array<float, max_ranges>& eh, const std::array<float, max_ranges>& ap, int nr) {
  if (nr == 1) return ap[0];
  if (eh[nr - 1] < low) return ap[nr - 1];
  if (eh[0] > high) return ap[0];
  int k1 = 0;
  while (k1 < nr && !(eh[k1] > low)) ++k1;
  if (k1 == nr) return ap[nr - 1];  // the last range ends exactly at 4 eV
  int k2 = nr - 1;
  if (!(eh[nr - 1] < high)) {
    for (int j = k1; j < nr; ++j)
      if (eh[j] >= high) {
        k2 = j;
        break;
      }
  }
  double sum = 0;
  // The end ranges are stretched or clipped to the interval. Bounds 100 and 20000 give widths
  // ln(100/4) = 3.2189 and ln(9118/100) = 4.5128, together the 7.7317 divided by below.
  for (int j = k1; j <= k2; ++j) {
    double lower = j == k1 ? low : eh[j - 1];
    double upper = j == k2 ? high : eh[j];
    auto width = static_cast<float>(std::log(upper / lower));
    sum += double{ap[j]} * double{width};
  }
  return static_cast<float>(sum / double{interval_lethargy});
}

}  // namespace

IsotopeRadius ehapi(int i, std::int32_t nr, const RangeTable& ehr, const RangeTable& apr, const RangeTable& lruf) {
  IsotopeRadius r;
  int ranges = std::min<std::int32_t>(nr, max_ranges);
  if (ranges <= 0) return r;
  r.apiso = lethargy_average(ehr[i], apr[i], ranges);
  for (int j = 0; j < ranges; ++j) {
    // The whole part is LRU, so 1.3 counts as resolved and 2.1 as unresolved; later ranges
    // overwrite earlier ones.
    if (std::trunc(lruf[i][j]) < 2) {
      r.erui = ehr[i][j];
      r.resolved = true;
    } else {
      r.euui = ehr[i][j];
    }
  }
  return r;
}

}  // namespace dralum
