// vutro: the decks of the check of an ACE table against the ENDF-6 evaluation it was made
// from. It asks for the two file names, takes ZA, kT and MAT from the ACE table's first two
// header lines, makes sure the evaluation can be opened and writes the six decks of the ACE
// check with the table's temperature in kelvin.
#include "check_decks/decks.hpp"
#include "check_decks/kelvin.hpp"
#include "common/io.hpp"

int main() {
  io::start("vutro");
  static const io::Layout answer("(A60)");
  static const io::Layout header_line_1("(A6,16X,E12.0)");
  static const io::Layout header_line_2("(76X,A4)");
  constexpr io::Unit input = 1;

  decks::FileName acefil;
  decks::FileName endfil;
  decks::ZaText za6;
  float tkev = 0;
  decks::MatText mat4;

  io::write_free(io::console, {});
  io::write_free(io::console, {"  Entry  ACE file name: "});
  io::read(io::console, answer, {acefil});
  io::write_free(io::console, {"  Entry ENDF file name: "});
  io::read(io::console, answer, {endfil});

  // A table that ends before its second line is not caught here: the end of the file ends
  // the run through the I/O layer's diagnostic.
  if (io::open(input, acefil.view(), io::Status::old, io::error_branch) != io::Outcome::ok ||
      io::read(input, header_line_1, {za6, tkev}, io::error_branch) != io::Outcome::ok ||
      io::read(input, header_line_2, {mat4}, io::error_branch) != io::Outcome::ok) {
    io::write_free(io::console, {"  Fatal error accessing ACE file ", acefil});
    io::stop();
  }
  io::close(input);

  if (io::open(input, endfil.view(), io::Status::old, io::error_branch) != io::Outcome::ok) {
    io::write_free(io::console, {"  Fatal error accesing ENDF file ", endfil});
    io::stop();
  }
  io::close(input);

  decks::kolden(decks::Check::ace, endfil, za6, mat4);
  decks::mashur(za6);
  const float tk = decks::kelvin_from_kt(tkev);
  decks::vorta1(decks::Check::ace, tk, za6);
  decks::garno();
  decks::hopsin(acefil);
  decks::beltris(za6);
  io::stop();
}
