/*
 * Adds up one trapezoid for each point after the first, holding just the previous point, so
 * value() gives the average of the points taken so far.
 */
#include "resonance_summary/tabulated_radius.hpp"

#include <cmath>

namespace dralum {

void EnergyAverage::point(float x, float y) {
  if (started_) {
    double w = double{x} - double{x_};
    area_ += (0.5 * w) * (double{y_} + double{y});
    width_ += w;
  }
  started_ = true;
  x_ = x;
  y_ = y;
}

std::optional<float> EnergyAverage::value() const {
  if (width_ == 0) return std::nullopt;
  return static_cast<float>(area_ / width_);
}

void LethargyAverage::point(float x, float y) {
  if (started_) {
    double w = double{x} - double{x_};
    // Points (1, 2) and (3, 6) add 0.5 * 2 * (2/1 + 6/3) = 4, and value() divides that by ln 3,
    // giving about 3.64.
    sum_ += (0.5 * w) * (double{y_} / double{x_} + double{y} / double{x});
  } else {
    first_x_ = x;
  }
  started_ = true;
  x_ = x;
  y_ = y;
}

std::optional<float> LethargyAverage::value() const {
  if (!started_) return std::nullopt;
  // The lethargy width is rounded to single precision before it divides.
  auto lethargy = static_cast<float>(std::log(double{x_} / double{first_x_}));
  if (lethargy == 0) return std::nullopt;
  return static_cast<float>(sum_ / double{lethargy});
}

}  // namespace dralum
