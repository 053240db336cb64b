// Input decks of the outside check chain. Each writer opens its deck's channel on the deck's
// fixed file name (created, or overwritten and cut to the records written here), writes the
// deck in full and closes it, so at most one deck is open at a time. A deck that cannot be
// created or written ends the run through the I/O layer's diagnostic.
#pragma once

#include "common/text.hpp"

namespace decks {

// The two checks differ in a few records of KOLDEN and VORTA1 and in their further decks.
enum class Check {
  ace,         // an ACE table against its evaluation: KOLDEN MASHUR VORTA1 GARNO HOPSIN BELTRIS
  evaluation,  // one evaluation processed and plotted: KOLDEN MASHUR VORTA1 DUNMERAK
};

using FileName = io::Text<60>;
using ZaText = io::Text<6>;
using MatText = io::Text<4>;

// First processing step, reading the evaluation: its input names `material` in the ACE check
// and `za` in the evaluation check (the other one is not used).
void kolden(Check check, const FileName& endf_file, const ZaText& za, const MatText& material);
// Second processing step.
void mashur(const ZaText& za);
// Third processing step, at `temperature` in kelvin.
void vorta1(Check check, float temperature, const ZaText& za);
// Last processing step of the ACE check.
void garno();
// Conversion of the ACE table back to ENDF form.
void hopsin(const FileName& ace_file);
// Plot of the reprocessed evaluation against the converted ACE table.
void beltris(const ZaText& za);
// Plot of the processed evaluation.
void dunmerak(const ZaText& za);

}  // namespace decks
