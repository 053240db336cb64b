// The lines of the MATXS summary report on standard output, each block written as soon as
// the reader has what it shows.
#pragma once

#include <cstdint>
#include <vector>

#include "common/text.hpp"
#include "matxs_lister/matxs_records.hpp"

namespace report {

// Title, underline, an empty line and the source file line.
void write_heading(const io::Text<65>& file_name);
// The identification and control words, one labelled line each.
void write_file_words(const matxs::FileHead& head);
void write_hollerith_heading();
void write_hollerith_record(const io::Text<72>& record);
void write_empty_line();
// Particles, data types and materials with their counts, indices and energy bounds.
void write_file_data(const matxs::FileData& data, const matxs::GroupBounds& bounds);
// The material line, the submaterial table of its first `nsubm` submaterials and the rule
// under it.
void write_material(const matxs::MaterialControl& material, std::int32_t nsubm);
// The vector names of the material's first submaterial, as read.
void write_vector_names(const matxs::Name& hmat, const std::vector<matxs::Name>& hvps);

}  // namespace report
