// pirlan on a MATXS file of 50 materials, each with up to ten submaterials, thirty vector
// names and thousands of data records that the material scan passes over.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "matxs_lister/tests/fixture_fields.hpp"
#include "matxs_lister/tests/report_fixture.hpp"

namespace {

using namespace pirlan_test;

constexpr int materials = 50;
constexpr int vectors = 30;
constexpr int data_records = 2000;  // of each material, after its vector names

std::string e12(double v) {
  char s[16];
  std::snprintf(s, sizeof s, "%12.5E", v);
  return s;
}

std::string i_w(std::int64_t v, std::size_t w) {
  std::string s = std::to_string(v);
  return std::string(w - s.size(), ' ') + s;
}

std::string name(const char* stem, int k) {
  char s[16];
  std::snprintf(s, sizeof s, "%s%02d", stem, k);
  return s;
}

int submaterials(int i) { return 1 + i % 10; }

// Fields written as one run of records: `first` fields on the first record after `lead`,
// `next` on each further one.
Lines records(const std::string& lead, const std::vector<std::string>& fields, std::size_t first, std::size_t next) {
  Lines r{lead};
  for (std::size_t k = 0; k < fields.size(); ++k) {
    if (k == first || (k > first && (k - first) % next == 0)) r.emplace_back();
    r.back() += fields[k];
  }
  return r;
}

// A report line of nine values a record after its label, as the console shows it: each
// record less its first column, which is carriage control.
Lines shown_values(const std::string& label, const std::vector<std::string>& fields) {
  Lines r = records(label, fields, 9, 9);
  for (std::string& line : r) line.erase(0, 1);
  return r;
}

TEST(LargeInput, FiftyMaterials) {
  const std::vector<int> ngrp{200, 40};
  std::vector<std::string> hmatn, hmatn_right, vector_names;
  for (int i = 1; i <= materials; ++i) hmatn.push_back(pad(name("mat", i), 8));
  for (int i = 1; i <= materials; ++i) hmatn_right.push_back("   " + name("mat", i));
  for (int k = 1; k <= vectors; ++k) vector_names.push_back(pad(name("v", k), 8));

  Lines file = file_head(2, 3, 20, materials);
  for (int k = 1; k <= 3; ++k) file.push_back("Hollerith record " + std::to_string(k));
  std::vector<std::string> names{pad("n", 8), pad("g", 8), pad("nscat", 8), pad("ng", 8), pad("gscat", 8)};
  names.insert(names.end(), hmatn.begin(), hmatn.end());
  file = concat(file, records(" 3d     ", names, 8, 9));
  std::vector<std::string> words{i_w(200, 6), i_w(40, 6), i_w(1, 6), i_w(1, 6), i_w(2, 6), i_w(1, 6), i_w(2, 6), i_w(2, 6)};
  for (int i = 1; i <= materials; ++i) words.push_back(i_w(submaterials(i), 6));
  for (int i = 1; i <= materials; ++i) words.push_back(i_w(1000 * i, 6));
  file = concat(file, records("", words, 12, 12));
  for (int groups : ngrp) {
    std::vector<std::string> bounds(static_cast<std::size_t>(groups) + 1, e12(1.0));
    bounds.front() = e12(2.0e7);
    bounds.back() = e12(1.0e-5);
    file = concat(file, records(" 4d         ", bounds, 5, 6));
  }

  Lines report = concat(concat(report_heading("lib.matxs"), report_words(2, 3, materials)),
                        {pad("Hollerith record 1", 72), pad("Hollerith record 2", 72), pad("Hollerith record 3", 72), "",
                         "           particles:        n       g", "    number of groups:      200      40",
                         "          Emax [MeV]:     20.0    20.0", "          Emin [MeV]: 1.00E-111.00E-11",
                         "          data types:    nscat      ng   gscat", "   incident particle:        1       1       2",
                         "   outgoing particle:        1       2       2"});
  std::vector<std::string> nsubm_fields, locm_fields;
  for (int i = 1; i <= materials; ++i) nsubm_fields.push_back(i_w(submaterials(i), 8));
  for (int i = 1; i <= materials; ++i) locm_fields.push_back(i_w(1000 * i, 8));
  report = concat(report, shown_values("            materials: ", hmatn_right));
  report = concat(report, shown_values("         submaterials: ", nsubm_fields));
  report = concat(report, shown_values("    material location: ", locm_fields));
  report.emplace_back();

  for (int i = 1; i <= materials; ++i) {
    const std::string hmat = hmatn[static_cast<std::size_t>(i - 1)];
    file.push_back(" 5d " + hmat + e12(i + 0.5));
    report.push_back("material= " + hmat + " awt= " + e12(i + 0.5));
    report.push_back(column_heads);
    for (int j = 1; j <= submaterials(i); ++j) {
      const int n1d = j == 1 ? vectors : 5;
      const double temp = 300.0 * j, sigz = std::pow(10.0, 10 - j);
      file.push_back(e12(temp) + e12(sigz) + i6({1, n1d, 2, 100 * j}));
      report.push_back(i_w(static_cast<int>(temp), 10) + ".0" + e12(sigz) + i_w(1, 5) + i_w(n1d, 5) + i_w(2, 5) +
                       i_w(100 * j, 5));
    }
    report.push_back(rule);
    file = concat(file, records(" 6d     ", vector_names, 8, 9));
    report.push_back("Reference submaterial vector data for " + hmat);
    report = concat(report, records("", vector_names, 9, 9));  // the blank before each is carriage control
    report.emplace_back();
    // Records that only look like a material's first record do not stop the scan.
    file.push_back(" 5D " + hmat);
    file.push_back("  5d " + hmat);
    for (int k = 0; k < data_records; ++k) file.push_back(" 7d         " + e12(k) + e12(1.0) + e12(2.0) + e12(3.0) + e12(4.0));
  }

  auto r = run_on(file_of(file), "lib.matxs\n", 60);
  ASSERT_FALSE(r.timed_out);
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out, shown(report));
}

}  // namespace
