// The opening dialog of dralum: a greeting, then one prompt block per file, each file opened as
// soon as its name is settled.
#pragma once

namespace dralum {

// Leaves the library open on channel 1, the summary table on channel 2 and the log on
// channel 3, each at its first record.
void dialog();

}  // namespace dralum
