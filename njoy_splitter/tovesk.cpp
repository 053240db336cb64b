// tovesk: splits a merged NJOY input file at its marker lines into one deck file per named
// deck, or writes only the deck whose name the user gives. Every line but the marker lines
// is copied as it stands, less its trailing blanks.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>

#include "common/io.hpp"
#include "common/tied_read.hpp"
#include "njoy_splitter/marker_line.hpp"

namespace {

using tovesk::Card;
using tovesk::FileName;

// A console text of exactly 40 columns; any other length does not compile.
constexpr std::string_view forty(const char (&text)[41]) { return {text, 40}; }

constexpr std::string_view title = forty(" TOVESK - Split Merged NJOY Input File  ");
constexpr std::string_view title_rule = forty(" =====================================  ");
constexpr std::string_view default_master = forty(" Default Master NJOY input file       : ");
constexpr std::string_view new_master = forty("$         Enter a new name to redefine: ");
constexpr std::string_view deck_question = forty(" Enter NJOY input filename to extract   ");
constexpr std::string_view blank_for_all = forty("$              (Blank to extract all) : ");
constexpr std::string_view opened_master = forty(" Opened merged NJOY input file        : ");
constexpr std::string_view writing_file = forty("                         Writing file : ");
constexpr std::string_view files_written = forty("        Total number of files written : ");
constexpr std::string_view no_master = forty(" TOVESK ERROR - No Merged NJOY input  : ");

constexpr io::Unit master = 1;
constexpr io::Unit output = 2;  // each deck file in turn; "dflt.2" before the first marker line

// The line's last column that is not a blank, or 1 when columns 2-80 are all blank (column 1
// is not examined).
std::int32_t last_column(const Card& CARD) {
  return static_cast<std::int32_t>(std::max<std::size_t>(1, io::trimmed_length(CARD.view())));
}

}  // namespace

int main() {
  io::start("tovesk");
  static const io::Layout dialog("(2A40)");
  static const io::Layout total("(A40,I4)");
  static const io::Layout card_image("(A80)");
  static const io::Layout line_layout_text("('(A',I3.3,')')");

  FileName MASTER("quornji.inp");
  FileName ANSWER;
  Card CARD;
  FileName DECKNM;
  std::int32_t IOUT = output;  // negative while a deck not selected is passed over
  std::int32_t NFILES = 0;
  std::int32_t ICOL = 0;
  // (Annn) for a copied line of nnn columns, built and parsed once for each width.
  std::array<const io::Layout*, 81> line_layouts{};

  // The master file: the default or the first answer, if it is not all blank.
  io::write(io::console, dialog, {title});
  io::write(io::console, dialog, {title_rule});
  io::write(io::console, dialog, {});
  io::write(io::console, dialog, {default_master, MASTER});
  io::write(io::console, dialog, {new_master});
  io::read(io::console, dialog, {ANSWER});
  if (!ANSWER.is_blank()) MASTER = ANSWER;

  // The deck to extract, kept in ANSWER for the whole run: all blank for every deck.
  io::write(io::console, dialog, {deck_question});
  io::write(io::console, dialog, {blank_for_all});
  io::read(io::console, dialog, {ANSWER});

  if (io::open(master, MASTER.view(), io::Status::old, io::error_branch) != io::Outcome::ok) {
    io::write(io::console, dialog, {no_master, MASTER});
    io::stop();
  }
  io::write(io::console, dialog, {});
  io::write(io::console, dialog, {opened_master, MASTER});
  NFILES = 0;

  while (io::read(master, card_image, std::tie(CARD), io::end_branch) == io::Outcome::ok) {
    if (tovesk::is_marker(CARD)) {
      if (tovesk::is_dropped(CARD)) continue;
      ICOL = tovesk::name_end(CARD);
      DECKNM = tovesk::deck_file_name(CARD, ICOL);
      // Ends the current deck file, or the default connection; nothing when channel 2 was
      // never used.
      if (IOUT > 0) io::close(output);
      if (!tovesk::selects(ANSWER, CARD, ICOL)) {
        IOUT = -output;
        continue;
      }
      IOUT = output;
      // A name taken from the file may not place a deck file outside the current folder.
      if (tovesk::leaves_folder(DECKNM))
        io::fail("deck file name '" + std::string(DECKNM.view().substr(0, io::trimmed_length(DECKNM.view()))) +
                     "' leads out of the current folder",
                 8);
      io::open(output, DECKNM.view(), io::Status::unknown);
      io::write(io::console, dialog, {writing_file, DECKNM});
      ++NFILES;
      io::write(output, card_image, {CARD});
    } else if (IOUT > 0) {
      // Copied without its trailing blanks, through a layout as wide as what is left.
      ICOL = last_column(CARD);
      const io::Layout*& line_layout = line_layouts[static_cast<std::size_t>(ICOL)];
      if (line_layout == nullptr) {
        io::Text<6> text;
        io::write_internal(text.span(), line_layout_text, {ICOL});
        line_layout = io::Layout::from_text(text.view());
      }
      io::write(output, *line_layout, {CARD.columns(1, static_cast<std::size_t>(ICOL))});
    }
  }

  if (IOUT > 0) io::close(output);
  io::write(io::console, dialog, {});
  io::write(io::console, total, {files_written, NFILES});
  io::stop("TOVESK Completed");
}
