// Reading of a formatted MATXS file on channel 1, forward, by the record counts that follow
// from the counts already read. Only between materials is a record looked for by its tag.
// A read that fails (end of file, a field that does not convert) ends the run through the
// I/O layer's diagnostic, except in the material scan.
#pragma once

#include <cstdint>
#include <string_view>

#include "common/io.hpp"
#include "matxs_lister/matxs_records.hpp"

namespace matxs {

inline constexpr io::Unit channel = 1;

// Connects channel 1 to an existing file; a missing one ends the run.
void open_file(std::string_view name);
void close_file();

FileIdentification read_file_identification();
FileControl read_file_control();
// The file identification and control records, and the record that opens the set Hollerith
// identification, which is passed over.
FileHead read_file_head();

// How many 72-column records the set Hollerith identification of `nholl` 8-character words
// takes: nholl/9 truncated toward zero, plus one when that leaves a remainder; none when
// that comes to zero or less.
std::int64_t set_hollerith_record_count(std::int32_t nholl);
io::Text<72> read_set_hollerith_record();

// The names (particles, data types, materials) and the integer words of the file data.
FileData read_file_data(const FileControl& control);
// One group structure per particle, `ngrp` groups each.
GroupBounds read_group_structures(const std::vector<std::int32_t>& ngrp);

// The material control record set of a material with `nsubm` submaterials.
void read_material_control(std::int32_t nsubm, MaterialControl& material);
// The vector names of the vector control records of the first submaterial.
std::vector<Name> read_vector_control(const MaterialControl& material);
// Reads on to the next material control record (tag " 5d ") and steps back so that the next
// material's read takes it again; the end of the file, or a record that cannot be read, ends
// the scan where it stands.
void scan_to_next_material();

}  // namespace matxs
