#include "directory_tools/table_finder.hpp"

#include <limits>

namespace {

constexpr io::Unit data_channel = 2;

// A name that the I/O layer asks for (all blank) or may refuse (a slash or backslash in its
// last column) goes through an open every time.
bool reusable(std::string_view name) {
  return !io::is_blank(name) && name.back() != '/' && name.back() != '\\';
}

constexpr std::int32_t most_records = std::numeric_limits<std::int32_t>::max();

}  // namespace

std::int32_t TableFinder::first_record(std::string_view name, const Identifier& identifier) {
  if (!wanted_ || !wanted_->contains(identifier)) return search_from_start(name, identifier);
  DataFile& file = select(name);
  if (auto found = file.first_record.find(identifier); found != file.first_record.end()) return found->second;
  if (&file == current_ && file.scan == DataFile::Scan::going && read_on(file, &identifier)) return file.records;
  // The file holds no such record, or could not be read through: the search from its first
  // record ends the run at its end as the I/O layer does. The blank added to the name keeps it
  // from being refused and from asking the console again.
  return search_from_start(file.name + ' ', identifier);
}

// The data file of a line, on channel 2 when it has to be read on.
TableFinder::DataFile& TableFinder::select(std::string_view name) {
  if (reusable(name)) {
    std::string_view opened = name.substr(0, io::trimmed_length(name));
    if (current_ != nullptr && current_->name == opened) return *current_;
    if (auto known = files_.find(opened); known != files_.end()) return known->second;
  }
  leave_current();
  io::open(data_channel, name);
  auto [entry, added] = files_.try_emplace(std::string(io::connected_name(data_channel)));
  DataFile& file = entry->second;
  if (added) {
    file.name = entry->first;
    current_ = &file;
  } else {
    io::close(data_channel);  // read through already
  }
  return file;
}

// Reads the current file on from where it stands, noting the wanted identifiers, up to the
// record holding `until` (true) or to the file's end.
bool TableFinder::read_on(DataFile& file, const Identifier* until) {
  Identifier key;
  for (;;) {
    io::Outcome o = io::read(data_channel, key_layout_, {key}, io::end_branch | io::error_branch);
    if (o != io::Outcome::ok || file.records == most_records) {
      file.scan = o == io::Outcome::end ? DataFile::Scan::complete : DataFile::Scan::broken;
      return false;
    }
    ++file.records;
    if (!wanted_->contains(key)) continue;
    file.first_record.try_emplace(key, file.records);
    if (until != nullptr && key == *until) return true;
  }
}

// Channel 2 is given up for another file: the current one is read through first, so that no
// later line has to read it again.
void TableFinder::leave_current() {
  if (current_ == nullptr) return;
  if (current_->scan == DataFile::Scan::going) read_on(*current_, nullptr);
  io::close(data_channel);
  current_ = nullptr;
}

// Opens the file and reads it from its first record up to the identifier; the file's end ends
// the run through the I/O layer's diagnostic.
std::int32_t TableFinder::search_from_start(std::string_view name, const Identifier& identifier) {
  leave_current();
  io::open(data_channel, name);
  Identifier key;
  std::int32_t nrec = 0;
  do {
    if (nrec == most_records)
      io::fail("more records than a record number counts in file '" + std::string(io::connected_name(data_channel)) + "'", 8);
    io::read(data_channel, key_layout_, {key});
    ++nrec;
  } while (key != identifier);
  io::close(data_channel);
  return nrec;
}
