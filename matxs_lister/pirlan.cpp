// pirlan: summary report of a formatted MATXS file. The file name comes from standard input;
// the report goes to standard output, each part written as soon as the file has been read up
// to it, so that a run the I/O layer ends keeps everything reported before.
#include <cstdint>
#include <vector>

#include "common/io.hpp"
#include "matxs_lister/matxs_reader.hpp"
#include "matxs_lister/summary_report.hpp"

int main() {
  io::start("pirlan");

  io::Text<65> file_name;
  io::read_free(io::console, {file_name});
  report::write_heading(file_name);

  matxs::open_file(file_name.view());
  const matxs::FileHead head = matxs::read_file_head();
  report::write_file_words(head);

  report::write_hollerith_heading();
  const std::int64_t hollerith_records = matxs::set_hollerith_record_count(head.control.nholl);
  for (std::int64_t k = 0; k < hollerith_records; ++k) report::write_hollerith_record(matxs::read_set_hollerith_record());
  report::write_empty_line();

  const matxs::FileData data = matxs::read_file_data(head.control);
  const matxs::GroupBounds bounds = matxs::read_group_structures(data.ngrp);
  report::write_file_data(data, bounds);
  report::write_empty_line();

  matxs::MaterialControl material;
  for (std::int32_t nsubm : data.nsubm) {
    matxs::read_material_control(nsubm, material);
    report::write_material(material, nsubm);
    const std::vector<matxs::Name> hvps = matxs::read_vector_control(material);
    report::write_vector_names(material.hmat, hvps);
    report::write_empty_line();
    matxs::scan_to_next_material();
  }

  matxs::close_file();
  return 0;
}
