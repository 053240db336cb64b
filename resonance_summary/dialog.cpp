#include "resonance_summary/dialog.hpp"

#include "common/io.hpp"
#include "resonance_summary/channels.hpp"

namespace dralum {
namespace {

using Name = io::Text<40>;

// Every console record of the dialog, and the answer line.
const io::Layout& console_line() {
  static const io::Layout layout("(2A40)");
  return layout;
}

// Asks until the channel opens: an empty or all-blank answer keeps the current name, and a
// name that fails to open becomes the default shown when the block comes back.
void prompt_block(std::string_view title, Name& name, io::Unit unit, io::Status status) {
  Name answer;
  for (;;) {
    io::write(io::console, console_line(), {title});
    io::write(io::console, console_line(), {"    ----------------------------------  "});
    io::write(io::console, console_line(), {"                     Default file name: ", name});
    io::write(io::console, console_line(), {"$       Enter new name (enter=default): "});
    io::read(io::console, console_line(), {answer});
    if (!answer.is_blank()) name = answer;
    if (io::open(unit, name.view(), status, io::error_branch) == io::Outcome::ok) return;
  }
}

}  // namespace

void dialog() {
  Name library_name("ENDF.DAT");
  Name table_name("ENDF.MF2");
  Name log_name("DRALUM.LOG");
  io::write(io::console, console_line(), {" DRALUM: Retrieve data from From File 2 "});
  io::write(io::console, console_line(), {" ======================================="});
  io::write(io::console, console_line(), {});
  prompt_block("    Define Evaluated Nuclear Data Lib.: ", library_name, library, io::Status::old);
  prompt_block("    Define Output File Name (MF2 file): ", table_name, summary_table, io::Status::none);
  prompt_block("    Define   LOG  File Name (LOG file): ", log_name, detail_log, io::Status::none);
}

}  // namespace dralum
