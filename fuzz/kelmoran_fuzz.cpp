// Kelmoran on arbitrary input. Before the first NUL: the one-line directory file; after it: the
// two console answers. Without a NUL the answers name that file and a table.
#include <cstdint>

#include "fuzz/session.hpp"

int kelmoran_main();

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::run_on_file(kelmoran_main, "xsdir1", "xsdir1\nu235.ace\n", data, size);
  return 0;
}
