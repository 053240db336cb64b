/*
 * Converts directory lines between fixed-column records and DirectoryLine, and can first gather
 * the list's identifiers in a pass that ends in a rewind, so that pass belongs before the first
 * line is read.
 */
#include "directory_tools/directory_line.hpp"

#include <filesystem>
#include <string>
#include <system_error>

bool read_directory_line(io::Unit list, DirectoryLine& l) {
  static const io::Layout line_in("(A10,F12.0,4X,A9,I2,I2,I4,I8,I6,I6,E10.0,A7)");
  return io::read(list, line_in,
                  {l.zaid, l.awr, l.filnam, l.route, l.ftype, l.addr, l.tlen, l.rlen, l.nent, l.kt, l.ptab},
                  io::end_branch) == io::Outcome::ok;
}

void write_directory_line(const DirectoryLine& l, std::int32_t nrec) {
  static const io::Layout line_out("(1X,A10,F11.6,1X,A9,I2,I2,I8,I8,I2,I2,1P,E10.3,A7)");
  io::write(io::console, line_out, {l.zaid, l.awr, l.filnam, l.route, l.ftype, nrec, l.tlen, l.rlen, l.nent, l.kt, l.ptab});
}

std::string_view data_file_name(const DirectoryLine& l) {
  std::string_view name = l.filnam.view();
  // The result points into `l`. Only one blank goes, so "   U2.ACE" gives "  U2.ACE".
  if (name.front() == ' ') name.remove_prefix(1);
  return name;
}

std::optional<IdentifierSet> identifiers_ahead(io::Unit list) {
  static const io::Layout identifier("(A10)");
  std::error_code ec;
  if (!std::filesystem::is_regular_file(std::string(io::connected_name(list)), ec)) return std::nullopt;
  IdentifierSet ids;
  Identifier id;
  io::Outcome o;
  while ((o = io::read(list, identifier, {id}, io::end_branch | io::error_branch)) == io::Outcome::ok) ids.insert(id);
  // Rewinding comes before the error test, so the list is sent back to its first record even when
  // no set is returned.
  io::rewind(list);
  if (o == io::Outcome::error) return std::nullopt;
  return ids;
}
