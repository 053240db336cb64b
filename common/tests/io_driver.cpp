// Scenarios of channel and console behaviour, one per argument, for the end-to-end tests of
// the I/O layer: each runs as a program of the suite would.
#include <cstring>
#include <string>
#include <string_view>

#include "common/io.hpp"

namespace {

const io::Layout a40("(A40)");
const io::Layout line("(A)");
const io::Layout a3("(A3)");
const io::Layout i12("(I12)");

void prompts() {
  io::write(io::console, a40, {" Title line of the program, forty colum."});
  io::write(io::console, a40, {});
  io::write(io::console, a40, {"$       Enter new name (enter=default): "});
}

void controls() {
  io::write(io::console, line, {"0first"});
  io::write(io::console, line, {"1page"});
  io::write(io::console, line, {"+over"});
  io::write(io::console, line, {"0gap"});
  io::write(io::console, line, {"$x"});
}

void free_forms() {
  io::write_free(io::console, {});
  io::write_free(io::console, {"  Fatal error accesing ENDF file ", std::string(60, 'n')});
  io::Text<9> t("unchanged");
  for (int i = 0; i < 4; ++i) {
    io::read_free(io::console, {t});
    io::write(io::console, line, {std::string(" [") + std::string(t.view()) + "]"});
  }
}

void files() {
  // Three lines, read once, rewound, written once: one line stays.
  io::open(3, "three");
  io::Text<3> t;
  io::read(3, a3, {t});
  io::rewind(3);
  io::write(3, line, {"new"});
  io::close(3);
  // Ten lines written over with four.
  io::open(4, "ten");
  for (const char* r : {"1", "2", "3", "4"}) io::write(4, line, {r});
  io::close(4);
  // The default connection, cut after its lines.
  io::write(2, line, {"default"});
  io::close(2);
  // Step back twice over a long line, then read again.
  io::open(7, "long");
  io::Text<3> first, again;
  io::read(7, a3, {first});
  io::read(7, a3, {first});
  io::read(7, a3, {first});
  io::step_back(7);
  io::step_back(7);
  io::read(7, a3, {again});
  io::write(io::console, line, {std::string(" ") + std::string(first.view()) + std::string(again.view())});
  // A missing file opened without status is created and reads as ended.
  io::open(8, "created");
  if (io::read(8, a3, {t}, io::end_branch) == io::Outcome::end) io::write(io::console, line, {" end"});
  // Leading blank kept, refused names take the error branch.
  io::open(9, " abc  ");
  io::close(9);
  for (const char* name : {"dir/ x", "abc/", "a//b"})
    if (io::open(9, name, io::Status::old, io::error_branch) == io::Outcome::error) io::write(io::console, line, {std::string(" refused ") + name});
  if (io::open(9, "nothere", io::Status::old, io::error_branch) == io::Outcome::error) io::write(io::console, line, {" missing"});
}

// A line longer than a record holds, then a short one, with a step back over the long one.
void long_line() {
  io::open(3, "long", io::Status::old);
  io::Text<4> head, tail;
  io::read(3, io::Layout("(A4)"), {head});
  io::read(3, io::Layout("(A4)"), {tail});
  io::step_back(3);
  io::step_back(3);
  io::Text<4> again;
  io::read(3, io::Layout("(A4)"), {again});
  io::write(io::console, line, {std::string(" ") + std::string(head.view()) + std::string(tail.view()) + std::string(again.view())});
}

// A named pipe read to its end.
void files_from_pipe() {
  io::open(3, "long", io::Status::old);
  io::Text<4> a, b;
  io::read(3, io::Layout("(A4)"), {a});
  io::read(3, io::Layout("(A4)"), {b});
  io::read(3, io::Layout("(A4)"), {}, io::end_branch);
  io::write(io::console, line, {std::string(" ") + std::string(a.view()) + std::string(b.view())});
}

// The record rules at the edges of a file's use; what was read ends the run as its stop text,
// since the console's own channels are files by then.
void record_rules() {
  io::Text<3> t;
  std::string seen;
  // A write after an unterminated last line starts a record of its own.
  io::open(3, "unterminated");
  io::read(3, a3, {t});
  io::read(3, a3, {t});
  io::write(3, line, {"c"});
  io::close(3);
  // A rewind after writes cuts nothing; neither does a close after reads.
  io::open(3, "five");
  io::write(3, line, {"X"});
  io::write(3, line, {"Y"});
  io::rewind(3);
  for (int i = 0; i < 5; ++i) {
    io::read(3, a3, {t});
    seen += t.view().substr(0, 1);
  }
  io::close(3);
  // An open that fails with a branch leaves the channel on its file.
  io::open(3, "kept");
  io::write(3, line, {"one"});
  if (io::open(3, "nothere", io::Status::old, io::error_branch) == io::Outcome::error) seen += " kept";
  // While channel 3 holds the file, no other channel opens it, under any name.
  if (io::open(4, "./kept", io::Status::none, io::error_branch) == io::Outcome::error) seen += " held";
  io::write(3, line, {"two"});
  io::close(3);
  // Channels 5 and 6 opened on files stay file channels after their close.
  io::open(6, "six");
  io::write(6, line, {"in six"});
  io::close(6);
  io::write(io::console, line, {"default six"});
  io::open(5, "five");
  io::close(5);
  if (io::read(io::console, a3, {t}, io::end_branch) == io::Outcome::end) seen += " ended";
  io::stop(seen);
}

// Records of every size around the write buffer's: short ones past its limit, one longer than
// the buffer, one of a few kilobytes, and a read back through what was just written.
void write_buffer() {
  io::open(3, "written");
  for (int i = 0; i < 30000; ++i) io::write(3, line, {"0123456789"});
  io::write(3, line, {std::string(300000, 'L')});
  io::write(3, line, {std::string(5000, 'm')});
  io::write(3, line, {"end"});
  io::rewind(3);
  io::Text<10> t;
  io::read(3, io::Layout("(A10)"), {t});
  io::write(io::console, line, {std::string(" ") + std::string(t.view())});
  io::close(3);
}

void open_old_missing() { io::open(3, "nothere", io::Status::old); }
void malformed() {
  std::int32_t v = 0;
  io::read(io::console, i12, {v});
}
void ask_name() {
  io::write(io::console, line, {" before"});
  io::open(3, "   ");
  io::write(3, line, {"written"});
  io::write(io::console, line, {std::string(" ") + std::string(io::connected_name(3))});
}
void stop_text() {
  io::write(io::console, a40, {"$Name of the master file:               "});
  io::stop("DONE Completed");
}
void keep_before_failure() {
  io::open(3, "kept");
  io::write(3, line, {"line one"});
  std::int32_t v = 0;
  io::read(io::console, i12, {v});
}

}  // namespace

int main(int argc, char** argv) {
  io::start("io_driver");
  std::string_view s = argc > 1 ? argv[1] : "";
  if (s == "prompts") prompts();
  else if (s == "controls") controls();
  else if (s == "free_forms") free_forms();
  else if (s == "files") files();
  else if (s == "record_rules") record_rules();
  else if (s == "write_buffer") write_buffer();
  else if (s == "open_old_missing") open_old_missing();
  else if (s == "long_line") long_line();
  else if (s == "files_from_pipe") files_from_pipe();
  else if (s == "malformed") malformed();
  else if (s == "ask_name") ask_name();
  else if (s == "stop_text") stop_text();
  else if (s == "keep_before_failure") keep_before_failure();
  else io::fail("unknown scenario", 2);
}
