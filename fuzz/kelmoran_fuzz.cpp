// Kelmoran on arbitrary input. Before the first NUL: the one-line directory file; after it: the
// two console answers. Without a NUL the answers name that file and a table.
#include <cstdint>

#include "fuzz/session.hpp"

int kelmoran_main();

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Parts parts = fuzz::split_at_nul(data, size);
  if (fuzz::may_leave_folder(parts.second)) return 0;
  fuzz::Session session;
  session.file("xsdir1", parts.first);
  session.run(kelmoran_main, parts.split ? parts.second : "xsdir1\nu235.ace\n");
  return 0;
}
