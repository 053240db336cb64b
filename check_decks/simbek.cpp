// simbek: the decks that process one ENDF-6 evaluation at a typed temperature and plot it.
// It asks for the evaluation's file name, its ZA and the temperature in kelvin, makes sure
// the evaluation can be opened and writes the four decks of the evaluation check.
#include "check_decks/decks.hpp"
#include "common/io.hpp"

int main() {
  io::start("simbek");
  static const io::Layout file_answer("(A60)");
  static const io::Layout za_answer("(A6)");
  static const io::Layout temperature_answer("(E12.0)");
  constexpr io::Unit input = 1;

  decks::FileName endfil;
  decks::ZaText zain;
  float tk = 0;

  io::write_free(io::console, {});
  io::write_free(io::console, {"  Entry  ENDF file name: "});
  io::read(io::console, file_answer, {endfil});
  io::write_free(io::console, {"  Entry ZA number: "});
  io::read(io::console, za_answer, {zain});
  io::write_free(io::console, {"  Entry Temperature: "});
  // No error branch: a temperature that is not a number ends the run through the diagnostic.
  io::read(io::console, temperature_answer, {tk});

  if (io::open(input, endfil.view(), io::Status::old, io::error_branch) != io::Outcome::ok) {
    io::write_free(io::console, {"  Fatal error accesing ENDF file ", endfil});
    io::stop();
  }
  io::close(input);

  // The ZA is never read as a number; the decks carry it as typed, right-justified.
  const decks::ZaText za6 = io::right_justified(zain);
  decks::kolden(decks::Check::evaluation, endfil, za6, decks::MatText{});
  decks::mashur(za6);
  decks::vorta1(decks::Check::evaluation, tk, za6);
  decks::dunmerak(za6);
  io::stop();
}
