// Kelmoran: completes the directory line held as the first record of a one-line file with the
// name of the table's ACE file (columns 24-35) and the access route 0 (columns 36-37), and
// writes the line back as the file's whole contents.
#include <algorithm>

#include "common/io.hpp"

int main() {
  io::start("Kelmoran");
  static const io::Layout name_answer("(A6)");
  static const io::Layout table_answer("(A8)");
  static const io::Layout card("(A80)");
  static const io::Layout report("(1X,A6,1X,A12,1X,A18)");

  io::Text<6> dirfil;
  io::Text<8> tabnam;
  io::Text<80> line;

  io::read(io::console, name_answer, {dirfil});
  io::read(io::console, table_answer, {tabnam});

  io::open(1, dirfil.view());
  io::read(1, card, {line});
  io::rewind(1);

  // Without a typed name the table is named after the first six columns of its line.
  if (tabnam.is_blank()) std::ranges::copy(line.columns(1, 6), tabnam.c.begin() + 2);

  io::Text<12> acenam;
  std::ranges::copy(io::right_justified(tabnam).view(), acenam.c.begin());
  std::ranges::copy(std::string_view(".ACE"), acenam.c.begin() + 8);

  // The file name goes to columns 24-35, where update reads its last nine columns, and the
  // access route " 0" to columns 36-37.
  std::ranges::copy(acenam.view(), line.c.begin() + 23);
  std::ranges::copy(std::string_view(" 0"), line.c.begin() + 35);

  // After the rewind this record becomes the file's only one.
  io::write(1, card, {line});
  io::close(1);

  io::write(io::console, report, {line.columns(1, 6), acenam, "Kelmoran Completed"});
  return 0;
}
