// The symbol comes from the fifth card of an ENDF-6 descriptive section and from the fourth
// when the NFOR field of the second card is anything but a right-aligned 6.
#include "resonance_summary/nuclide_symbol.hpp"

#include <gtest/gtest.h>

#include "channel_fixture.hpp"

namespace {

using NuclideSymbol = dralum_test::OnChannel1;

std::string card(std::string_view data) {
  std::string d(data);
  d.resize(66, ' ');
  return d + "2631 1451    1\n";
}

// A section whose cards 3 to 7 start with their own number, so that the card the symbol came
// from and the card read next can be told apart.
std::string section(std::string_view second_card) {
  return card(" 2.605600+4 5.545400+1          1          0          0          2") + std::string(second_card) +
         card("3rd-card") + card("4th-card") + card("5th-card") + card("6th-card") + card("7th-card");
}

TEST_F(NuclideSymbol, Nfor6ReadsTheFifthCardAnythingElseTheFourth) {
  const std::string zeros = "                                                       ";  // 55 columns
  struct Case {
    std::string second_card;
    std::string symbol;
    std::string next;
  };
  const Case cases[] = {
      {card(zeros + "          6"), "5th-card   ", "6th-card   "},
      {card(zeros + "0000000006"), "4th-card   ", "5th-card   "},   // 6 in column 65
      {card(zeros + "00000000006"), "4th-card   ", "5th-card   "},  // leading zeros
      {card(zeros + "         6 "), "4th-card   ", "5th-card   "},
      {card(zeros + "          5"), "4th-card   ", "5th-card   "},
      {card(zeros), "4th-card   ", "5th-card   "},
      {" 0.0\n", "4th-card   ", "5th-card   "},  // a short card: the field reads as blanks
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.second_card);
    load(section(c.second_card));
    io::Text<11> sym("old-symbol!");
    dralum::getzsa(1, sym);
    EXPECT_EQ(sym.view(), c.symbol);
    EXPECT_EQ(next_text(), c.next);
  }
}

TEST_F(NuclideSymbol, ShortSymbolCardIsPaddedWithBlanks) {
  std::string zeros(55, ' ');
  load(card("HEAD") + card(zeros + "          6") + card("3") + card("4") + "26-Fe\n" + card("after"));
  io::Text<11> sym("old-symbol!");
  dralum::getzsa(1, sym);
  EXPECT_EQ(sym.view(), "26-Fe      ");
}

TEST_F(NuclideSymbol, CalledOneCardLateLooksAtTheThirdCard) {
  std::string zeros(55, ' ');
  std::string cards = card("HEAD") + card(zeros + "          6") + card("3rd" + zeros.substr(3) + "          6") +
                      card("4th") + card("5th") + card("6th") + card("7th");
  load(cards);
  next_text();  // the HEAD, passed over
  io::Text<11> sym;
  dralum::getzsa(1, sym);
  EXPECT_EQ(sym.view(), "6th        ");
}

}  // namespace
