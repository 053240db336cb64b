// Runs a program's main routine in-process, as a fuzzing or test harness does: the end of the
// run (a stop, a diagnostic, the return from the routine) comes back as its exit code instead of
// ending the process, and every channel and the console start afresh for the next run.
#pragma once

namespace io::harness {

int run(int (*main_routine)());

}  // namespace io::harness
