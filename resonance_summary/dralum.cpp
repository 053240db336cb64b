// dralum: summary of the resonance sections of an ENDF-6 library. The dialog opens the library
// and the two output files; the scan then reads the library card by card to its end-of-tape
// record, reading each material's symbol and resonance section and reporting the material.
#include "common/io.hpp"
#include "resonance_summary/channels.hpp"
#include "resonance_summary/dialog.hpp"
#include "resonance_summary/endf_records.hpp"
#include "resonance_summary/material_report.hpp"
#include "resonance_summary/nuclide_symbol.hpp"
#include "resonance_summary/resonance_section.hpp"

namespace dralum {
namespace {

bool is_descriptive_section(const Control& c) { return c.mf == 1 && c.mt == 451; }
bool is_resonance_section(const Control& c) { return c.mf == 2 && c.mt == 151; }

}  // namespace
}  // namespace dralum

int main() {
  using namespace dralum;
  io::start("dralum");
  dialog();

  io::Text<66> tpid;
  Control card;
  rdhead(library, tpid, card);
  io::write_free(summary_table, {" MAT   Nuclide        ZA        Awt", "         SigPot      Eru          Euu"});
  io::write_free(detail_log, {tpid});

  // Looking for a descriptive section, or holding its symbol and looking for the resonance
  // section of the same material.
  enum class State { find_descriptive, find_resonance } state = State::find_descriptive;
  io::Text<66> text;
  io::Text<11> sym;
  std::int32_t sym_mat = 0;  // the material whose descriptive section gave `sym`
  Material material;
  while (card.mat != -1) {
    rdhead(library, text, card);
    // A descriptive section of another material also starts afresh a material that had
    // neither File 2 nor a file above 2.
    bool new_symbol = is_descriptive_section(card) && (state == State::find_descriptive || card.mat != sym_mat);
    if (new_symbol) {
      io::step_back(library);
      getzsa(library, sym);
      sym_mat = card.mat;
      state = State::find_resonance;
    } else if (state == State::find_resonance && is_resonance_section(card)) {
      io::step_back(library);
      getaps(library, material);
      state = State::find_descriptive;
      report_material(card.mat, sym, material);
    } else if (state == State::find_resonance && card.mf > 2) {
      state = State::find_descriptive;
    }
  }

  io::close(library);
  io::close(summary_table);
  io::close(detail_log);
  return 0;
}
