// tovesk on arbitrary input. Before the first NUL: the merged input file; after it: the
// console answers. Without a NUL the input is the merged file, taken under its default name
// with every deck selected.
#include <cstdint>

#include "fuzz/session.hpp"

int tovesk_main();

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Parts parts = fuzz::split_at_nul(data, size);
  if (fuzz::may_leave_folder(parts.second)) return 0;
  fuzz::Session session;
  session.file("quornji.inp", parts.first);
  session.run(tovesk_main, parts.split ? parts.second : "\n\n");
  return 0;
}
