// Finds where a table starts in its ACE data file: the number of the first record whose columns
// 1-10 hold the table's identifier, counted from 1. The data files go through channel 2, one at
// a time, and each is read at most once in a run: while a file is read, the first record of
// every identifier that the list will ask for is noted, so that a later line naming the same
// file, in any order, is answered from those notes.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "common/io.hpp"
#include "directory_tools/identifier.hpp"

class TableFinder {
 public:
  // `wanted`: every identifier that will be asked for. Without it every search reads its file
  // from the first record.
  explicit TableFinder(std::optional<IdentifierSet> wanted) : wanted_(std::move(wanted)) {}

  // `name` is the file-name text as the line gives it, opened by the I/O layer's rules (an
  // all-blank name asks on the console each time; a missing file is created empty). A file that
  // ends before the identifier ends the run through the end-of-file diagnostic.
  std::int32_t first_record(std::string_view name, const Identifier& identifier);

 private:
  struct DataFile {
    std::string name;                          // as opened
    IdentifierMap<std::int32_t> first_record;  // wanted identifiers met so far
    std::int32_t records = 0;                  // records read so far
    enum class Scan { going, complete, broken } scan = Scan::going;
  };

  DataFile& select(std::string_view name);
  bool read_on(DataFile& file, const Identifier* until);
  void leave_current();
  std::int32_t search_from_start(std::string_view name, const Identifier& identifier);

  const io::Layout key_layout_{"(A10)"};
  std::optional<IdentifierSet> wanted_;
  std::map<std::string, DataFile, std::less<>> files_;  // every data file opened, by name
  DataFile* current_ = nullptr;  // the file channel 2 holds; every other one is read through
};
