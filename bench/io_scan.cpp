// Reads card images from channel 1 with the ENDF-6 card layout until the file ends, the way a
// tape scan does, and writes the number of cards read.
#include <cstdint>
#include <tuple>

#include "common/io.hpp"
#include "common/tied_read.hpp"

int main() {
  io::start("io_scan");
  static const io::Layout card("(A66,I4,I2,I3,I5)");
  static const io::Layout count("(1X,I11)");
  io::open(1, "cards.txt", io::Status::old);
  io::Text<66> text;
  std::int32_t mat = 0, mf = 0, mt = 0, ns = 0, cards = 0;
  while (io::read(1, card, std::tie(text, mat, mf, mt, ns), io::end_branch) == io::Outcome::ok) ++cards;
  io::write(io::console, count, {cards});
}
