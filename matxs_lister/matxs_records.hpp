// What the lister keeps of a formatted MATXS file: the file-level words and tables, and the
// storage of the material being reported. Tables hold as many entries as the file's counts
// ask for; a count below zero holds none.
#pragma once

#include <cstdint>
#include <vector>

#include "common/text.hpp"

namespace matxs {

using Name = io::Text<8>;

// File identification record (tag " 0v ").
struct FileIdentification {
  Name hname;
  io::Text<16> huse;
  std::int32_t ivers = 0;
};

// File control record (tag " 1d ").
struct FileControl {
  std::int32_t npart = 0;
  std::int32_t ntype = 0;
  std::int32_t nholl = 0;
  std::int32_t nmat = 0;
  std::int32_t maxw = 0;
  std::int32_t length = 0;
};

struct FileHead {
  FileIdentification identification;
  FileControl control;
};

// File data records (tag " 3d "): names, then the integer words.
struct FileData {
  std::vector<Name> hprt;   // one per particle
  std::vector<Name> htype;  // one per data type
  std::vector<Name> hmatn;  // one per material
  std::vector<std::int32_t> ngrp;   // per particle
  std::vector<std::int32_t> jinp;   // per data type
  std::vector<std::int32_t> joutp;  // per data type
  std::vector<std::int32_t> nsubm;  // per material
  std::vector<std::int32_t> locm;   // per material
};

// Group structure records (tag " 4d "): of each particle's boundaries only the first
// (highest) and the last are kept, in eV.
struct GroupBounds {
  std::vector<float> emax;
  std::vector<float> emin;
};

// Material control record set (tag " 5d "). One object serves every material in turn: the
// submaterial tables only grow, and entries beyond the current material's submaterial count
// keep what an earlier material left in them.
struct MaterialControl {
  Name hmat;
  float amass = 0;
  std::vector<float> temp;
  std::vector<float> sigz;
  std::vector<std::int32_t> itype;
  std::vector<std::int32_t> n1d;
  std::vector<std::int32_t> n2d;
  std::vector<std::int32_t> locs;

  // The vector count of the first submaterial as the table holds it (zero before any
  // material has had a submaterial).
  std::int32_t first_n1d() const { return n1d.empty() ? 0 : n1d.front(); }
};

// A count that sets how many values a read transfers: none when negative.
inline std::int64_t transfer_count(std::int32_t count) { return count < 0 ? 0 : count; }

}  // namespace matxs
