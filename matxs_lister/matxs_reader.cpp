/*
 * Reads the parts of a MATXS file from one channel, each function going on at the record where the
 * last one stopped, so the calls must follow the order of the file. Counts read early set how much
 * is read later: the control record sizes the name and integer lists, the group counts among these
 * size the boundaries, and a material's control sizes its list of vector names.
 */
#include "matxs_lister/matxs_reader.hpp"

#include <algorithm>

#include "matxs_lister/value_run.hpp"

namespace matxs {
namespace {

// 8 names in columns 9-72 of the first record, 9 in columns 1-72 of each further one.
const io::Layout first_names("(8X,8A8)");
const io::Layout more_names("(9A8)");
const RecordForm names{first_names, 8, more_names, 9, true};

// 12 integers a record in columns 1-72.
const io::Layout integer_words("(12I6)");
const RecordForm integers{integer_words, 12, integer_words, 12, false};

// 5 boundaries in columns 13-72 of the first record, 6 in columns 1-72 of each further one.
const io::Layout first_bounds("(12X,5E12.0)");
const io::Layout more_bounds("(6E12.0)");
const RecordForm bounds{first_bounds, 5, more_bounds, 6, true};

template <class T>
std::vector<T> take_front(const std::vector<T>& run, std::size_t& from, std::int32_t count) {
  auto first = run.begin() + static_cast<std::ptrdiff_t>(from);
  from += static_cast<std::size_t>(transfer_count(count));
  return {first, run.begin() + static_cast<std::ptrdiff_t>(from)};
}

}  // namespace

void open_file(std::string_view name) { io::open(channel, name, io::Status::old); }

void close_file() { io::close(channel); }

FileIdentification read_file_identification() {
  static const io::Layout layout("(4X,A8,1X,A16,1X,I6)");
  FileIdentification id;
  io::read(channel, layout, {id.hname, id.huse, id.ivers});
  return id;
}

FileControl read_file_control() {
  static const io::Layout layout("(6X,6I6)");
  FileControl c;
  io::read(channel, layout, {c.npart, c.ntype, c.nholl, c.nmat, c.maxw, c.length});
  return c;
}

FileHead read_file_head() {
  static const io::Layout any_record("(A4)");
  // The elements of a braced list are evaluated from left to right, so the identification is read
  // before the control record.
  FileHead head{read_file_identification(), read_file_control()};
  io::read(channel, any_record, {});
  return head;
}

// Rounds up to full records of nine words: for 19, 19 / 9 gives 2, and 18 differs from 19, so the
// result is 3.
std::int64_t set_hollerith_record_count(std::int32_t nholl) {
  std::int64_t records = nholl / 9;
  if (9 * records != nholl) ++records;
  return std::max<std::int64_t>(records, 0);
}

io::Text<72> read_set_hollerith_record() {
  static const io::Layout layout("(A72)");
  io::Text<72> record;
  io::read(channel, layout, {record});
  return record;
}

FileData read_file_data(const FileControl& c) {
  std::vector<Name> all_names;
  // The three name lists form one run without a record break between them, and so do the five
  // integer lists. With npart 1, ntype 2 and nmat 3 there are 6 names and 1 + 4 + 6 = 11 integers.
  // The lists must be cut off below in the order of the file.
  append_value_run(channel, names, transfer_count(c.npart) + transfer_count(c.ntype) + transfer_count(c.nmat), all_names);
  std::vector<std::int32_t> words;
  append_value_run(channel, integers,
                   transfer_count(c.npart) + 2 * transfer_count(c.ntype) + 2 * transfer_count(c.nmat), words);

  FileData d;
  std::size_t at = 0;
  d.hprt = take_front(all_names, at, c.npart);
  d.htype = take_front(all_names, at, c.ntype);
  d.hmatn = take_front(all_names, at, c.nmat);
  at = 0;
  d.ngrp = take_front(words, at, c.npart);
  d.jinp = take_front(words, at, c.ntype);
  d.joutp = take_front(words, at, c.ntype);
  d.nsubm = take_front(words, at, c.nmat);
  d.locm = take_front(words, at, c.nmat);
  return d;
}

GroupBounds read_group_structures(const std::vector<std::int32_t>& ngrp) {
  GroupBounds g;
  for (std::int32_t groups : ngrp) {
    // The groups' boundaries, highest first; two values are read also for no group.
    std::int64_t values = std::max<std::int64_t>(std::int64_t{groups} - 1, 0) + 2;
    // The values may come in several pieces: the first value of the first piece is kept as the
    // highest and the last value of the latest piece as the lowest. For 5 groups, 4 + 2 = 6
    // boundaries are read, five from the first record and one from the next.
    float highest = 0;
    float lowest = 0;
    bool any = false;
    read_value_run<float>(channel, bounds, values, [&](std::span<const float> v) {
      if (v.empty()) return;
      if (!any) highest = v.front();
      any = true;
      lowest = v.back();
    });
    g.emax.push_back(highest);
    g.emin.push_back(lowest);
  }
  return g;
}

void read_material_control(std::int32_t nsubm, MaterialControl& m) {
  // One record for the material, then one for each submaterial.
  static const io::Layout material("(4X,A8,E12.0)");
  static const io::Layout submaterial("(2E12.0,4I6)");
  io::read(channel, material, {m.hmat, m.amass});
  if (nsubm <= 0) {
    // The layout's record break after the first record reads one more record.
    io::read(channel, submaterial, {});
    return;
  }
  for (std::size_t j = 0; j < static_cast<std::size_t>(nsubm); ++j) {
    // The size of temp stands for all six lists, so they must grow together. They are never
    // shortened: after a material with fewer submaterials, the entries from nsubm on are still
    // those of an earlier one.
    if (j == m.temp.size()) {
      m.temp.push_back(0);
      m.sigz.push_back(0);
      m.itype.push_back(0);
      m.n1d.push_back(0);
      m.n2d.push_back(0);
      m.locs.push_back(0);
    }
    io::read(channel, submaterial, {m.temp[j], m.sigz[j], m.itype[j], m.n1d[j], m.n2d[j], m.locs[j]});
  }
}

std::vector<Name> read_vector_control(const MaterialControl& m) {
  std::vector<Name> hvps;
  append_value_run(channel, names, transfer_count(m.first_n1d()), hvps);
  return hvps;
}

// Reads on until a record starts with " 5d ", then steps back so that the next read gets that same
// record. At the end of the file or on a read error it returns without stepping back.
void scan_to_next_material() {
  static const io::Layout tag_field("(A4)");
  io::Text<4> tag;
  while (tag.view() != " 5d ") {
    if (io::read(channel, tag_field, {tag}, io::end_branch | io::error_branch) != io::Outcome::ok) return;
  }
  io::step_back(channel);
}

}  // namespace matxs
