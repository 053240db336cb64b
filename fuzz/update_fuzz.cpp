// update on arbitrary input: the list file, then after a NUL the data file "data.ace", then
// after a second NUL the standard input (the list's name and the answers to the questions for
// blank file names). Without them the data file is empty and the list is named "list".
#include <cstdint>
#include <string>

#include "fuzz/session.hpp"

int update_main();

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Halves list = fuzz::split_at_nul(data, size);
  fuzz::Halves rest = fuzz::split_at_nul(reinterpret_cast<const std::uint8_t*>(list.second.data()), list.second.size());
  if (fuzz::may_leave_folder(list.first) || fuzz::may_leave_folder(rest.second)) return 0;
  fuzz::Session session;
  session.file("list", list.first);
  session.file("data.ace", rest.first);
  std::string input = "list\n";
  if (rest.split) input += std::string(rest.second);
  session.run(update_main, input);
  return 0;
}
