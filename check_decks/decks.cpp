/*
 * Writes the decks as fixed-column text records, one function per deck, each opening its own file,
 * writing its records in order and closing it. The decks are tied together by the file names
 * below: the name one deck gives as its output is repeated as input in the deck of the next step.
 * KOLDEN and VORTA1 choose some records by the check, while the two plot decks share their
 * channel, first record and curve record. Layouts are function-local statics, so each is built on
 * first use and then reused.
 */
#include "check_decks/decks.hpp"

#include <cstdint>
#include <span>
#include <string_view>

#include "common/io.hpp"

namespace decks {
namespace {

// The chain's data files: each processing step writes the file that the next one reads.
constexpr std::string_view kolden_output = "ENDF6.KOL";
constexpr std::string_view mashur_output = "ENDF6.MAS";
constexpr std::string_view vorta1_ace_output = "ENDF6.VOR";
// Both checks arrive at this name: VORTA1 gives it as output in the evaluation check, GARNO in the
// ACE check. The plot decks can therefore name it without knowing which check is running.
constexpr std::string_view processed_endf = "QZ02ENDF.DAT";
constexpr std::string_view converted_ace = "ACE2ENDF.DAT";
constexpr std::string_view conversion_log = "ACELOG.LOG";
constexpr std::string_view garno_options = "12122111110011";

// Channels of the decks; GARNO takes over the console's input channel, which is no longer
// read once the dialog is over.
constexpr io::Unit kolden_unit = 2;
constexpr io::Unit mashur_unit = 3;
constexpr io::Unit vorta1_unit = 4;
constexpr io::Unit garno_unit = 5;
constexpr io::Unit hopsin_unit = 10;
constexpr io::Unit plot_unit = 11;

const io::Layout& file_name_line() {
  static const io::Layout layout("(A60)");
  return layout;
}
const io::Layout& short_name_line() {
  static const io::Layout layout("(A9)");
  return layout;
}
const io::Layout& long_name_line() {
  static const io::Layout layout("(A12)");
  return layout;
}
// The ZA text ends in column 11: " 26056" after five skipped columns gives six blanks and 26056.
const io::Layout& za_line() {
  static const io::Layout layout("(5X,A6)");
  return layout;
}

// An empty record of a deck: a line holding one blank.
void empty_record(io::Unit unit) { io::write_free(unit, {}); }

// Record 1, the same in both plot decks.
void plot_first_record(io::Unit unit) {
  static const io::Layout layout("(4F11.1,2I11,F4.1)");
  io::write(unit, layout, {0.0f, 12.5f, 0.0f, 10.0f, 1, 1, 2.0f});
}

// The last data record of both plot decks; `trailer` holds the integers that BELTRIS adds
// after the curve numbers, none for DUNMERAK, whose record then ends after 999.
void plot_curves(io::Unit unit, const ZaText& za, std::span<const std::int32_t> trailer) {
  // 99 and 999 fill I2 and I3 completely, so they run into the ZA before them: " 26056" gives "
  // 2605699999". With an empty trailer the second 11X leaves no trailing blanks. The layout has
  // room for two trailer integers.
  static const io::Layout layout("(A6,I2,I3,11X,A6,I2,I3,11X,2I11)");
  io::write(unit, layout, {za, 1, 1, za, 99, 999, io::Out::integers(trailer)});
}

}  // namespace

void kolden(Check check, const FileName& endf_file, const ZaText& za, const MatText& material) {
  static const io::Layout options("(I11,22X,I11)");
  static const io::Layout material_line("(2X,A4)");
  static const io::Layout za_text_line("(A6)");
  io::open(kolden_unit, "KOLDEN.INP");
  // The first option and the fourth record must agree on the check: 0 goes with the material, 1
  // with the ZA. Either text ends in column 6, as in "  1050" and " 26056".
  io::write(kolden_unit, options, {check == Check::ace ? 0 : 1, 1});
  io::write(kolden_unit, file_name_line(), {endf_file});
  io::write(kolden_unit, short_name_line(), {kolden_output});
  if (check == Check::ace) {
    io::write(kolden_unit, material_line, {material});
  } else {
    io::write(kolden_unit, za_text_line, {za});
  }
  empty_record(kolden_unit);
  empty_record(kolden_unit);
  io::close(kolden_unit);
}

void mashur(const ZaText& za) {
  static const io::Layout options("(I11,11X,I11)");
  io::open(mashur_unit, "MASHUR.INP");
  io::write(mashur_unit, options, {1, 1});
  io::write(mashur_unit, short_name_line(), {kolden_output});
  io::write(mashur_unit, short_name_line(), {mashur_output});
  io::write(mashur_unit, za_line(), {za});
  empty_record(mashur_unit);
  empty_record(mashur_unit);
  io::close(mashur_unit);
}

void vorta1(Check check, float temperature, const ZaText& za) {
  // One decimal is kept, and eleven columns hold at most 100000000.0; a temperature of 1.0E9 or
  // -1.0E8 comes out as asterisks.
  static const io::Layout options("(I11,11X,F11.1)");
  io::open(vorta1_unit, "VORTA1.INP");
  io::write(vorta1_unit, options, {1, temperature});
  io::write(vorta1_unit, short_name_line(), {mashur_output});
  // In the ACE check GARNO still has to run on this output, so it gets the intermediate name that
  // garno() repeats as its input.
  if (check == Check::ace) {
    io::write(vorta1_unit, short_name_line(), {vorta1_ace_output});
  } else {
    io::write(vorta1_unit, long_name_line(), {processed_endf});
  }
  io::write(vorta1_unit, za_line(), {za});
  empty_record(vorta1_unit);
  empty_record(vorta1_unit);
  io::close(vorta1_unit);
}

void garno() {
  static const io::Layout options("(A14)");
  io::open(garno_unit, "GARNO.INP");
  io::write(garno_unit, options, {garno_options});
  io::write(garno_unit, short_name_line(), {vorta1_ace_output});
  io::write(garno_unit, long_name_line(), {processed_endf});
  io::close(garno_unit);
}

void hopsin(const FileName& ace_file) {
  static const io::Layout log_line("(A10)");
  io::open(hopsin_unit, "HOPSIN.INP");
  io::write(hopsin_unit, file_name_line(), {ace_file});
  io::write(hopsin_unit, log_line, {conversion_log});
  io::write(hopsin_unit, long_name_line(), {converted_ace});
  io::close(hopsin_unit);
}

void beltris(const ZaText& za) {
  static const io::Layout curve_options("(6I11,I4)");
  // The 1P scale factor puts one digit before the point, giving " 1.0000E-04 1.0500E+00".
  static const io::Layout energy_range("(1P,2E11.4)");
  static const io::Layout label_endf("(A4)");
  static const io::Layout label_ace("(A3)");
  io::open(plot_unit, "BELTRIS.INP");
  plot_first_record(plot_unit);
  io::write(plot_unit, long_name_line(), {processed_endf});
  io::write(plot_unit, long_name_line(), {converted_ace});
  io::write(plot_unit, curve_options, {1, 0, 1, 0, 4, 1, 1});
  io::write(plot_unit, energy_range, {1.0e-4f, 1.05f});
  io::write(plot_unit, label_endf, {"ENDF"});
  io::write(plot_unit, label_ace, {"ACE"});
  static constexpr std::int32_t beltris_trailer[] = {0, 1};
  plot_curves(plot_unit, za, beltris_trailer);
  empty_record(plot_unit);
  empty_record(plot_unit);
  io::close(plot_unit);
}

void dunmerak(const ZaText& za) {
  static const io::Layout curve_options("(5I11,F11.4,I4)");
  io::open(plot_unit, "DUNMERAK.INP");
  plot_first_record(plot_unit);
  io::write(plot_unit, long_name_line(), {processed_endf});
  // The sixth value is a real here (F11.4), where BELTRIS has an integer, so the literal must stay
  // a float to match its edit descriptor.
  io::write(plot_unit, curve_options, {1, 0, 1, 0, 0, -1.0f, 1});
  plot_curves(plot_unit, za, {});
  empty_record(plot_unit);
  io::close(plot_unit);
}

}  // namespace decks
