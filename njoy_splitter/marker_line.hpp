// The marker lines of a merged NJOY input file: a line whose columns 1-3 are "-- " starts a
// new deck, named from column 4 up to the first blank found from column 5 on. Only the blank
// (code 32) counts as a blank in every test here; a tab does not.
#pragma once

#include <cstdint>

#include "common/text.hpp"

namespace tovesk {

using Card = io::Text<80>;      // one line of the merged file as a card image
using FileName = io::Text<40>;  // a file name as the console shows and the open takes it

// Columns 1-3 are "-- ".
bool is_marker(const Card& CARD);

// A marker line whose columns 4-9 are all blank is dropped: written nowhere, changing nothing.
bool is_dropped(const Card& CARD);

// The column of the blank that ends the name: the first blank from column 5 on, or 81 when
// columns 5-80 hold none (the card counts as blank beyond column 80).
std::int32_t name_end(const Card& CARD);

// The deck file name: the name's first 40 characters at most, then ".NJI", the whole cut to
// 40 characters.
FileName deck_file_name(const Card& CARD, std::int32_t ICOL);

// Whether the answer selects the deck: all blank selects every deck; otherwise columns 4 to
// ICOL of the card (the name and its ending blank) must equal the answer's first ICOL - 3
// characters, the answer counting as blank beyond its 40th.
bool selects(const FileName& ANSWER, const Card& CARD, std::int32_t ICOL);

// Whether the deck file name would lead out of the current folder (it holds a path separator).
bool leaves_folder(const FileName& DECKNM);

}  // namespace tovesk
