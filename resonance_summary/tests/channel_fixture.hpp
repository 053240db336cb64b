// A tape on channel 1 of this test process, for the routines that read the library.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "common/io.hpp"
#include "common/testing/run_program.hpp"
#include "resonance_summary/endf_records.hpp"

namespace dralum_test {

class OnChannel1 : public ::testing::Test {
 protected:
  void load(std::string_view content) {
    io::close(1);
    dir_.write("tape", content);
    ASSERT_EQ(io::open(1, (dir_ / "tape").string(), io::Status::old, io::error_branch), io::Outcome::ok);
  }
  // Columns 1-11 of the next card, to tell where a routine left the channel.
  std::string next_text() {
    io::Text<66> hl;
    dralum::Control c;
    dralum::rdhead(1, hl, c);
    return std::string(hl.columns(1, 11));
  }
  void TearDown() override { io::close(1); }

  suite_test::ScratchDir dir_;
};

}  // namespace dralum_test
