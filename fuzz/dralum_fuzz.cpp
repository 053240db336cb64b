// dralum on arbitrary input. Before the first NUL: the ENDF-6 tape; after it: the console
// answers of the dialog. Without a NUL the input is the tape, taken under the default names.
#include <cstdint>

#include "fuzz/session.hpp"

int dralum_main();

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Parts parts = fuzz::split_at_nul(data, size);
  if (fuzz::may_leave_folder(parts.second)) return 0;
  fuzz::Session session;
  session.file("ENDF.DAT", parts.first);
  session.run(dralum_main, parts.split ? parts.second : "\n\n\n");
  return 0;
}
