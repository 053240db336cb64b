// pirlan on arbitrary input. Before the first NUL: the MATXS file; after it: the standard
// input that names the file. Without a NUL the input is the MATXS file and the name is given.
#include <cstdint>

#include "fuzz/session.hpp"

int pirlan_main();

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::run_on_file(pirlan_main, "lib.matxs", "lib.matxs\n", data, size);
  return 0;
}
