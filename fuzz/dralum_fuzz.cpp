// dralum on arbitrary input. Before the first NUL: the ENDF-6 tape; after it: the console
// answers of the dialog. Without a NUL the input is the tape, taken under the default names.
#include <cstdint>

#include "fuzz/session.hpp"

int dralum_main();

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::run_on_file(dralum_main, "ENDF.DAT", "\n\n\n", data, size);
  return 0;
}
