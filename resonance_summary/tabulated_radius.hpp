// Averages of a scattering radius tabulated as a TAB1 AP(E), taken point by point so that a
// table of any length is averaged. Both treat the radius as a straight line in energy between
// neighbouring points; the interpolation pairs of the table play no part.
#pragma once

#include <optional>

#include "resonance_summary/endf_records.hpp"

namespace dralum {

// Trapezoid rule over energy: the area under AP(E) divided by the width in energy.
class EnergyAverage final : public PointSink {
 public:
  void point(float x, float y) override;
  // Empty when the points span no interval (fewer than two, or no width).
  std::optional<float> value() const;

 private:
  bool started_ = false;
  float x_ = 0;
  float y_ = 0;
  double area_ = 0;
  double width_ = 0;
};

// Trapezoid rule over energy applied to AP(E)/E, divided by the lethargy width ln(x(NP)/x(1)).
class LethargyAverage final : public PointSink {
 public:
  void point(float x, float y) override;
  // Empty when the points span no interval (fewer than two, or first and last energy equal).
  std::optional<float> value() const;

 private:
  bool started_ = false;
  float first_x_ = 0;
  float x_ = 0;
  float y_ = 0;
  double sum_ = 0;
};

}  // namespace dralum
