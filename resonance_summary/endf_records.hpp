// Readers of the ENDF-6 record kinds that dralum meets: TEXT, HEAD/CONT, LIST and TAB1. Each
// consumes exactly the card images of its record and hands back what the fields hold; none
// checks a control field or a count.
#pragma once

#include <cstdint>
#include <span>

#include "common/io.hpp"

namespace dralum {

// Columns 67-80 of a card image.
struct Control {
  std::int32_t mat = 0;
  std::int32_t mf = 0;
  std::int32_t mt = 0;
  std::int32_t ns = 0;
};

// The six data fields of a HEAD or CONT card as reals C1, C2 and integers L1, L2, N1, N2.
struct Cont {
  float c1 = 0;
  float c2 = 0;
  std::int32_t l1 = 0;
  std::int32_t l2 = 0;
  std::int32_t n1 = 0;
  std::int32_t n2 = 0;
  Control control;
};

// Receives the (x, y) points of a TAB1 body one by one, in the order of the record.
class PointSink {
 public:
  virtual void point(float x, float y) = 0;

 protected:
  ~PointSink() = default;
};

// One card image as a TEXT record: HL is columns 1-66 as they stand.
void rdhead(io::Unit unit, io::Text<66>& hl, Control& control);

void rdcont(io::Unit unit, Cont& cont);

// A CONT card with NPL = N1, then NPL reals six to a card. B receives the first values, as
// many as it holds; values beyond it are read and passed over. B is untouched past NPL.
void rdlist(io::Unit unit, Cont& cont, std::span<float> b);

// A CONT card with NR = N1 and NP = N2, then NR interpolation pairs three to a card, then NP
// points three to a card. NBT and INT receive the first pairs, as many as they hold; every
// point goes to `points`.
void rdtab1(io::Unit unit, Cont& cont, std::span<std::int32_t> nbt, std::span<std::int32_t> interpolation,
            PointSink& points);

}  // namespace dralum
