// The two steps of a read statement that every form of read shares: the next record of a
// channel, and the end of the statement at its branch or through the diagnostic.
#pragma once

#include <string_view>

#include "common/io.hpp"

namespace io::detail {

// The next record of the channel's file, or of the console or default file it stands for.
Condition next_record(Unit unit, std::string_view& record);

// The outcome of a statement: its branch when it has one for the condition, else the
// diagnostic.
Outcome settle(Condition c, Unit unit, unsigned branches);

}  // namespace io::detail
