// Builds small ENDF-6 tapes for the tests, card image by card image: 66 data columns in six
// 11-column fields, then MAT, MF, MT and a sequence number.
#pragma once

#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace dralum_test {

// A real in the ENDF-6 form, exponent sign without a letter: 2.605600+4.
inline std::string endf_real(double v) {
  char buf[32];
  for (int digits = 6; digits >= 0; --digits) {
    std::snprintf(buf, sizeof buf, "%.*e", digits, v);
    std::string s(buf);
    std::size_t e = s.find('e');
    std::string mantissa = s.substr(0, e);
    int exponent = std::stoi(s.substr(e + 1));
    std::string text = mantissa + (exponent < 0 ? "-" : "+") + std::to_string(std::abs(exponent));
    if (text.size() <= 11) return std::string(11 - text.size(), ' ') + text;
  }
  return std::string(11, '*');
}

inline std::string endf_int(long v) {
  std::string s = std::to_string(v);
  return std::string(s.size() < 11 ? 11 - s.size() : 0, ' ') + s;
}

class Tape {
 public:
  explicit Tape(std::string_view tpid = " test tape", int tpid_mat = 1) { card(tpid, tpid_mat, 0, 0); }

  // The section that the records after this call belong to.
  Tape& section(int mat, int mf, int mt) {
    mat_ = mat;
    mf_ = mf;
    mt_ = mt;
    return *this;
  }

  Tape& cont(double c1, double c2, long l1, long l2, long n1, long n2) {
    return card(endf_real(c1) + endf_real(c2) + endf_int(l1) + endf_int(l2) + endf_int(n1) + endf_int(n2));
  }
  Tape& list(double c1, double c2, long l1, long l2, long n2, const std::vector<double>& b) {
    cont(c1, c2, l1, l2, static_cast<long>(b.size()), n2);
    std::string line;
    for (std::size_t k = 0; k < b.size(); ++k) {
      line += endf_real(b[k]);
      if (k % 6 == 5 || k + 1 == b.size()) {
        card(line);
        line.clear();
      }
    }
    return *this;
  }
  Tape& tab1(double c1, double c2, const std::vector<std::pair<long, long>>& interpolation,
             const std::vector<std::pair<double, double>>& points) {
    cont(c1, c2, 0, 0, static_cast<long>(interpolation.size()), static_cast<long>(points.size()));
    std::string line;
    for (std::size_t k = 0; k < interpolation.size(); ++k) {
      line += endf_int(interpolation[k].first) + endf_int(interpolation[k].second);
      if (k % 3 == 2 || k + 1 == interpolation.size()) {
        card(line);
        line.clear();
      }
    }
    for (std::size_t k = 0; k < points.size(); ++k) {
      line += endf_real(points[k].first) + endf_real(points[k].second);
      if (k % 3 == 2 || k + 1 == points.size()) {
        card(line);
        line.clear();
      }
    }
    return *this;
  }
  Tape& text(std::string_view hl) { return card(hl); }

  // A whole descriptive section (MF=1, MT=451) whose first TEXT record starts with `symbol`,
  // with its section and file end records. `nfor` is columns 56-66 of its second card.
  Tape& descriptive(int mat, std::string_view symbol, double za = 26056.0, double awr = 55.454,
                    std::string_view nfor = "          6") {
    section(mat, 1, 451);
    cont(za, awr, 0, 0, 0, 0);
    card(endf_real(0) + endf_real(0) + endf_int(0) + endf_int(0) + endf_int(0) + std::string(nfor));
    cont(1.0, 2.0e7, 0, 0, 10, 8);
    cont(0.0, 0.0, 0, 0, 3, 2);
    std::string zsymam(symbol);
    zsymam.resize(11, ' ');
    text(zsymam + " MADE-UP    EVAL-JAN26 TEST");
    text(" a second line of description");
    text(" a third line of description");
    cont(0.0, 0.0, 1, 451, 8, 0);
    cont(0.0, 0.0, 2, 151, 5, 0);
    return send().fend();
  }

  // A short cross-section section (MF=3, MT=1) with its end records.
  Tape& file3(int mat) {
    section(mat, 3, 1);
    cont(26056.0, 55.454, 0, 0, 0, 0);
    tab1(0.0, 0.0, {{2, 2}}, {{1.0e-5, 10.0}, {2.0e7, 1.0}});
    return send().fend();
  }

  Tape& send() { return end(mat_, mf_, 0); }
  Tape& fend() { return end(mat_, 0, 0); }
  Tape& mend() { return end(0, 0, 0); }
  Tape& tend() { return end(-1, 0, 0); }

  const std::string& str() const { return s_; }

 private:
  Tape& end(int mat, int mf, int mt) {
    section(mat, mf, mt);
    return cont(0, 0, 0, 0, 0, 0);
  }
  Tape& card(std::string_view data) { return card(data, mat_, mf_, mt_); }
  Tape& card(std::string_view data, int mat, int mf, int mt) {
    std::string d(data.substr(0, 66));
    d.resize(66, ' ');
    char control[32];
    std::snprintf(control, sizeof control, "%4d%2d%3d%5d", mat, mf, mt, ns_++ % 100000);
    s_ += d + control + "\n";
    return *this;
  }

  std::string s_;
  int mat_ = 1;
  int mf_ = 0;
  int mt_ = 0;
  int ns_ = 0;
};

}  // namespace dralum_test
