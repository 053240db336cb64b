/*
 * Sets up the run, calls the routine and returns its code or that of a caught RunEnded.
 */
#include "common/harness.hpp"

#include "common/channel_table.hpp"

namespace io::harness {

int run(int (*main_routine)()) {
  detail::begin_in_process_run();
  int code = 0;
  try {
    code = main_routine();
    detail::end_run(code);
  } catch (const detail::RunEnded& end) {
    code = end.code;
  }
  return code;
}

}  // namespace io::harness
