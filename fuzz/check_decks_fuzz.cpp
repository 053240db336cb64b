// vutro and simbek on arbitrary input. Before the first NUL: the ACE table's text (vutro) or
// nothing; after it: the console answers. Without a NUL the input is the ACE table and the
// answers name it and an existing evaluation.
#include <cstdint>

#include "fuzz/session.hpp"

int vutro_main();
int simbek_main();

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Halves halves = fuzz::split_at_nul(data, size);
  if (fuzz::may_leave_folder(halves.second)) return 0;
  fuzz::Session session;
  session.file("table.ace", halves.first);
  session.file("eval.endf", "evaluation\n");
  if (!halves.split) {
    session.run(vutro_main, "table.ace\neval.endf\n");
    return 0;
  }
  session.run(vutro_main, halves.second);
  fuzz::Session again;
  again.file("eval.endf", "evaluation\n");
  again.run(simbek_main, halves.second);
  return 0;
}
