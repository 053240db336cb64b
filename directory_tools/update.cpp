// update: writes each directory line of a list file to the console with its table's address
// replaced by the number of the record at which the table starts in its ACE data file.
#include "common/io.hpp"
#include "directory_tools/directory_line.hpp"
#include "directory_tools/table_finder.hpp"

int main() {
  io::start("update");
  constexpr io::Unit list = 1;

  io::Text<9> lstnam;
  io::read_free(io::console, {lstnam});
  io::open(list, lstnam.view());

  TableFinder finder(identifiers_ahead(list));
  DirectoryLine line;
  while (read_directory_line(list, line)) {
    std::int32_t nrec = finder.first_record(data_file_name(line), line.zaid);
    write_directory_line(line, nrec);
  }
  io::close(list);
  return 0;
}
