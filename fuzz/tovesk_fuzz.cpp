// tovesk on arbitrary input. Before the first NUL: the merged input file; after it: the
// console answers. Without a NUL the input is the merged file, taken under its default name
// with every deck selected.
#include <cstdint>

#include "fuzz/session.hpp"

int tovesk_main();

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::run_on_file(tovesk_main, "quornji.inp", "\n\n", data, size);
  return 0;
}
