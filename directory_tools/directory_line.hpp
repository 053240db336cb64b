// The xsdir directory line as update reads it from its list file and writes it to the console.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "common/io.hpp"
#include "directory_tools/identifier.hpp"

struct DirectoryLine {
  Identifier zaid;        // table identifier, columns 1-10
  float awr = 0;          // atomic weight ratio
  io::Text<9> filnam;     // ACE data file, columns 27-35
  std::int32_t route = 0;
  std::int32_t ftype = 0;
  std::int32_t addr = 0;  // the address the line held; replaced on output
  std::int32_t tlen = 0;
  std::int32_t rlen = 0;
  std::int32_t nent = 0;
  float kt = 0;           // temperature of the table
  io::Text<7> ptab;       // columns 74-80 as they stand
};

// Reads the next line of the list; false at its end.
bool read_directory_line(io::Unit list, DirectoryLine& line);

// Writes the line to the console with `nrec` in place of its address.
void write_directory_line(const DirectoryLine& line, std::int32_t nrec);

// The data file's name: the file-name field less one leading blank.
std::string_view data_file_name(const DirectoryLine& line);

// The identifiers of every line of the list, read ahead; the list's reading then starts again
// at its first record. None when the list is not a regular file (it could not be read twice)
// or its reading fails.
std::optional<IdentifierSet> identifiers_ahead(io::Unit list);
