/*
 * Lays out what the reader has stored as labelled Fortran-style records on the console. Nothing is
 * kept between calls except the layouts, so the order of the blocks rests with the caller:
 * heading, file words, Hollerith text, file data, then one block per material. Names and energies
 * are converted into temporary vectors just before their write. The console takes column 1 as
 * carriage control, so labels or their layouts start with a blank that does not show.
 */
#include "matxs_lister/summary_report.hpp"

#include <span>

#include "common/io.hpp"

namespace report {
namespace {

using matxs::Name;

// A label in columns 1-23 and nine values a line from column 24; further values go on
// lines of their own, nine a line from column 1.
const io::Layout name_line("(A,(9A8))");
const io::Layout integer_line("(A,(9I8))");
const io::Layout fixed_line("(A,(9F8.1))");
// A value such as 1.00E-11 fills all eight columns, so neighbours touch: two particles at 1.0E-5
// eV print as 1.00E-111.00E-11.
const io::Layout exponent_line("(A,(1P,9E8.2))");

// The span owns nothing. The temporary vectors passed in last until the end of the io::write
// statement, so the result belongs inside that statement.
io::Out names(const std::vector<Name>& n) { return io::Out::texts(std::span<const Name>(n)); }
io::Out integers(const std::vector<std::int32_t>& v) { return io::Out::integers(v); }

// Names are stored left-aligned; moved right, they line up with the I8 columns printed under them.
std::vector<Name> right_justified(const std::vector<Name>& n) {
  std::vector<Name> r;
  r.reserve(n.size());
  for (const Name& name : n) r.push_back(io::right_justified(name));
  return r;
}

std::vector<float> in_mev(const std::vector<float>& ev) {
  std::vector<float> mev;
  mev.reserve(ev.size());
  for (float e : ev) mev.push_back(e * 1.0e-6f);
  return mev;
}

}  // namespace

void write_heading(const io::Text<65>& file_name) {
  static const io::Layout source_line("(10X,A13,A65)");
  // List-directed output puts its own blank in column 1, so the blank that opens these texts does
  // show.
  io::write_free(io::console, {" PIRLAN - MATXS formatted file summary report"});
  io::write_free(io::console, {" ============================================"});
  io::write_free(io::console, {});
  io::write(io::console, source_line, {"Source file: ", file_name});
}

void write_file_words(const matxs::FileHead& head) {
  static const io::Layout a8_line("(A,A8)");
  static const io::Layout a16_line("(A,A16)");
  static const io::Layout i8_line("(A,I8)");
  const matxs::FileIdentification& id = head.identification;
  const matxs::FileControl& c = head.control;
  io::write(io::console, a8_line, {"           file hname: ", id.hname});
  io::write(io::console, a16_line, {"             user ID.: ", id.huse});
  io::write(io::console, i8_line, {"         file version: ", id.ivers});
  io::write(io::console, i8_line, {"  number of particles: ", c.npart});
  io::write(io::console, i8_line, {" number of data types: ", c.ntype});
  io::write(io::console, i8_line, {"  number of materials: ", c.nmat});
  io::write(io::console, i8_line, {"     max. record size: ", c.maxw});
  io::write(io::console, i8_line, {"       length of file: ", c.length});
}

void write_hollerith_heading() {
  io::write_free(io::console, {});
  io::write_free(io::console, {"Hollerith identification records:"});
}

void write_hollerith_record(const io::Text<72>& record) {
  static const io::Layout layout("(1X,A72)");
  io::write(io::console, layout, {record});
}

void write_empty_line() { io::write_free(io::console, {}); }

void write_file_data(const matxs::FileData& d, const matxs::GroupBounds& b) {
  io::write(io::console, name_line, {"            particles: ", names(right_justified(d.hprt))});
  io::write(io::console, integer_line, {"     number of groups: ", integers(d.ngrp)});
  io::write(io::console, fixed_line, {"           Emax [MeV]: ", io::Out::reals(in_mev(b.emax))});
  io::write(io::console, exponent_line, {"           Emin [MeV]: ", io::Out::reals(in_mev(b.emin))});
  io::write(io::console, name_line, {"           data types: ", names(right_justified(d.htype))});
  io::write(io::console, integer_line, {"    incident particle: ", integers(d.jinp)});
  io::write(io::console, integer_line, {"    outgoing particle: ", integers(d.joutp)});
  io::write(io::console, name_line, {"            materials: ", names(right_justified(d.hmatn))});
  io::write(io::console, integer_line, {"         submaterials: ", integers(d.nsubm)});
  io::write(io::console, integer_line, {"    material location: ", integers(d.locm)});
}

void write_material(const matxs::MaterialControl& m, std::int32_t nsubm) {
  static const io::Layout material_line("(1X,A10,A8,A6,1P,E12.5)");
  static const io::Layout column_heads("(2X,2A12,4A5)");
  // 1P stands after F12.1 because a scale factor multiplies F output by ten: 300.0 would print as
  // 3000.0. It also stays in force when a format is reused, hence one write per submaterial.
  static const io::Layout submaterial_line("(1X,F12.1,1P,E12.5,4I5)");
  io::write(io::console, material_line, {"material= ", m.hmat, " awt= ", m.amass});
  io::write(io::console, column_heads, {"  Temp. [K] ", "Sig0 [barn] ", " typ ", " n1d ", " n2d ", " loc "});
  // The bound is nsubm and not the table size, since later entries may belong to an earlier
  // material. A negative count must become zero before the cast, or it would turn into a huge
  // unsigned bound.
  for (std::size_t j = 0; j < static_cast<std::size_t>(matxs::transfer_count(nsubm)); ++j)
    io::write(io::console, submaterial_line, {m.temp[j], m.sigz[j], m.itype[j], m.n1d[j], m.n2d[j], m.locs[j]});
  io::write_free(io::console, {"--------------------------------------------"});
}

void write_vector_names(const Name& hmat, const std::vector<Name>& hvps) {
  static const io::Layout title("(A,A8)");
  // With no inner group the whole layout repeats, so every record of nine names gets its own
  // leading blank.
  static const io::Layout name_records("(1X,9A8)");
  io::write(io::console, title, {" Reference submaterial vector data for ", hmat});
  io::write(io::console, name_records, {names(hvps)});
}

}  // namespace report
