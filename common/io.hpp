// Channels and console records: every record of every program is read or written here.
//
// A program calls io::start first. Channels 5 and 6 are standard input and output with
// carriage control, channel 0 is standard error; any other channel is a file that an open
// connects, or "dflt.N" when it is used without one. A condition for which the statement
// gives no branch ends the run: a diagnostic on standard error, every channel closed (each
// file cut after its last record written), exit code 4, 8 or 12.
#pragma once

#include <initializer_list>
#include <span>
#include <string_view>

#include "common/field_edit.hpp"
#include "common/items.hpp"
#include "common/layout.hpp"

namespace io {

using Unit = int;
inline constexpr Unit console = -1;  // channel 5 for reading, 6 for writing

enum class Status { none, old, unknown };

// Branches a statement takes instead of ending the run.
enum Branch : unsigned { no_branch = 0, end_branch = 1, error_branch = 2 };

enum class Outcome { ok, end, error };

// Floating-point setup (round to nearest, every exception masked) and the name that
// diagnostics carry.
void start(std::string_view program);

Outcome open(Unit unit, std::string_view name, Status status = Status::none, unsigned branches = no_branch);
void close(Unit unit);
void step_back(Unit unit);
void rewind(Unit unit);

Outcome read(Unit unit, const Layout& layout, std::span<const In> items, unsigned branches = no_branch);
inline Outcome read(Unit unit, const Layout& layout, std::initializer_list<In> items, unsigned branches = no_branch) {
  return read(unit, layout, std::span<const In>(items.begin(), items.size()), branches);
}
void write(Unit unit, const Layout& layout, std::span<const Out> items);
inline void write(Unit unit, const Layout& layout, std::initializer_list<Out> items) {
  write(unit, layout, std::span<const Out>(items.begin(), items.size()));
}

// Free-form (list-directed) records of text items.
Outcome read_free(Unit unit, std::span<const In> items, unsigned branches = no_branch);
inline Outcome read_free(Unit unit, std::initializer_list<In> items, unsigned branches = no_branch) {
  return read_free(unit, std::span<const In>(items.begin(), items.size()), branches);
}
void write_free(Unit unit, std::span<const Out> items);
inline void write_free(Unit unit, std::initializer_list<Out> items) {
  write_free(unit, std::span<const Out>(items.begin(), items.size()));
}

// Internal records: a text variable serves as one record.
Outcome read_internal(std::string_view record, const Layout& layout, std::span<const In> items, unsigned branches = no_branch);
inline Outcome read_internal(std::string_view record, const Layout& layout, std::initializer_list<In> items, unsigned branches = no_branch) {
  return read_internal(record, layout, std::span<const In>(items.begin(), items.size()), branches);
}
void write_internal(std::span<char> record, const Layout& layout, std::span<const Out> items);
inline void write_internal(std::span<char> record, const Layout& layout, std::initializer_list<Out> items) {
  write_internal(record, layout, std::span<const Out>(items.begin(), items.size()));
}

// End the run with exit code 0; with a text, the text goes to standard error first.
[[noreturn]] void stop();
[[noreturn]] void stop(std::string_view text);

// End the run through a diagnostic of the program's own: the message on standard error,
// every channel closed as by a stop, the given exit code.
[[noreturn]] void fail(std::string_view message, int exit_code);

// Name of the file a channel is connected to (as opened, without trailing blanks); empty when
// the channel is not connected to a file.
std::string_view connected_name(Unit unit);

// The exit code of a run that a condition ends.
int exit_code(Condition c);

}  // namespace io
