// pirlan on arbitrary input. Before the first NUL: the MATXS file; after it: the standard
// input that names the file. Without a NUL the input is the MATXS file and the name is given.
#include <cstdint>

#include "fuzz/session.hpp"

int pirlan_main();

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Parts parts = fuzz::split_at_nul(data, size);
  if (fuzz::may_leave_folder(parts.second)) return 0;
  fuzz::Session session;
  session.file("lib.matxs", parts.first);
  session.run(pirlan_main, parts.split ? parts.second : "lib.matxs\n");
  return 0;
}
