#include "resonance_summary/resonance_section.hpp"

#include <optional>
#include <string>
#include <vector>

#include "resonance_summary/endf_records.hpp"
#include "resonance_summary/tabulated_radius.hpp"

namespace dralum {
namespace {

// Bound of one LIST body or TAB1 interpolation table that is kept; longer ones are passed over.
constexpr std::size_t body_table = 10000;

enum Lru : std::int32_t { radius_only = 0, resolved = 1, unresolved = 2 };
constexpr std::int32_t adler_adler = 4;  // LRF 4, the last resolved form that can be read

class SectionWalk {
 public:
  SectionWalk(io::Unit unit, Material& m) : unit_(unit), m_(m) {}

  void run() {
    Cont head;
    rdcont(unit_, head);
    mat_ = head.control.mat;
    m_.za = head.c1;
    m_.aw = atomic_weight(head.c2);
    m_.nis = head.n1;
    Cont isotope;
    Cont range;
    rdcont(unit_, isotope);
    rdcont(unit_, range);
    if (range.l1 == radius_only && m_.nis == 1 && isotope.n1 == 1) return radius_only_section(isotope, range);
    io::step_back(unit_);
    io::step_back(unit_);
    for (int i = 0; i < m_.nis; ++i) read_isotope(i);
  }

 private:
  // One isotope with one range that gives only a scattering radius: the material's weight
  // stands for the isotope's.
  void radius_only_section(const Cont& isotope, const Cont& range) {
    std::optional<float> tabulated = range.n1 != 0 ? tabulated_radius(EnergyAverage{}) : std::nullopt;
    Cont p;  // [SPI, AP, -, -, NLS, -]
    rdcont(unit_, p);
    m_.zai[0] = isotope.c1;
    m_.abn[0] = isotope.c2;
    m_.nrr[0] = isotope.n1;
    m_.awi[0] = m_.aw;
    m_.ehr[0][0] = range.c2;
    m_.apr[0][0] = tabulated.value_or(p.c2);
    m_.lruf[0][0] = range_code(range.l1, range.l2);
  }

  void read_isotope(int i) {
    if (i == max_isotopes) refuse("more than " + std::to_string(max_isotopes) + " isotopes");
    Cont isotope;  // [ZAI, ABN, -, LFW, NER, -]
    rdcont(unit_, isotope);
    m_.zai[i] = isotope.c1;
    m_.abn[i] = isotope.c2;
    m_.nrr[i] = isotope.n1;
    for (int j = 0; j < m_.nrr[i]; ++j) {
      if (j == max_ranges)
        refuse("more than " + std::to_string(max_ranges) + " energy ranges in isotope " + std::to_string(i + 1));
      read_range(i, j, isotope.l2);
    }
  }

  void read_range(int i, int j, std::int32_t lfw) {
    Cont range;  // [EL, EH, LRU, LRF, NRO, NAPS]
    rdcont(unit_, range);
    std::int32_t lru = range.l1;
    std::int32_t lrf = range.l2;
    m_.ehr[i][j] = range.c2;
    m_.lruf[i][j] = range_code(lru, lrf);
    if (lru == resolved && lrf > adler_adler) cannot_read_representation();
    if (lru != radius_only && lru != resolved && lru != unresolved) return;
    // A radius tabulated in energy (NRO not 0) comes before the range's parameters; the
    // Adler-Adler form is averaged over lethargy, every other one over energy.
    std::optional<float> tabulated;
    if (range.n1 != 0) {
      bool lethargy = lru == resolved && lrf == adler_adler;
      tabulated = lethargy ? tabulated_radius(LethargyAverage{}) : tabulated_radius(EnergyAverage{});
    }
    float ap = lru == resolved     ? resolved_parameters(i, lrf)
               : lru == unresolved ? unresolved_parameters(i, lrf, lfw)
                                   : radius_parameters();
    m_.apr[i][j] = tabulated.value_or(ap);
  }

  template <class Average>
  std::optional<float> tabulated_radius(Average average) {
    Cont table;
    rdtab1(unit_, table, nbt_, interpolation_, average);
    return average.value();
  }

  // Each returns the AP of the range's first parameter record.
  float radius_parameters() {
    Cont p;  // [SPI, AP, -, -, NLS, -]; no LIST follows
    rdcont(unit_, p);
    return p.c2;
  }

  float resolved_parameters(int i, std::int32_t lrf) {
    Cont p;  // [SPI, AP, -, -, NLS, -]
    rdcont(unit_, p);
    if (lrf < adler_adler) {
      for (std::int32_t l = 0; l < p.n1; ++l) weight_from_list(i);
    } else {
      weight_from_list(i);  // background terms
      for (std::int32_t l = 0; l < p.n1; ++l) spin_groups(i, false);
    }
    return p.c2;
  }

  float unresolved_parameters(int i, std::int32_t lrf, std::int32_t lfw) {
    Cont p;
    if (lrf == 1 && lfw == 0) {
      rdcont(unit_, p);  // [SPI, AP, LSSF, -, NLS, -]
      for (std::int32_t l = 0; l < p.n1; ++l) weight_from_list(i);
      return p.c2;
    }
    std::int32_t nls = 0;
    if (lrf == 1) {
      rdlist(unit_, p, list_);  // [SPI, AP, LSSF, -, NE, NLS] with the NE energies
      nls = p.n2;
    } else {
      rdcont(unit_, p);  // [SPI, AP, LSSF, -, NLS, -]
      nls = p.n1;
    }
    for (std::int32_t l = 0; l < nls; ++l) spin_groups(i, true);
    return p.c2;
  }

  // An l-value CONT [AWRI, -, L, -, NJS, -] and its NJS LISTs.
  void spin_groups(int i, bool weight_from_cont) {
    Cont l_value;
    rdcont(unit_, l_value);
    if (weight_from_cont) m_.awi[i] = atomic_weight(l_value.c1);
    Cont list;
    for (std::int32_t k = 0; k < l_value.n1; ++k) rdlist(unit_, list, list_);
  }

  // A LIST whose C1 is the isotope's AWRI.
  void weight_from_list(int i) {
    Cont list;
    rdlist(unit_, list, list_);
    m_.awi[i] = atomic_weight(list.c1);
  }

  [[noreturn]] void cannot_read_representation() {
    io::write_free(io::console, {" THIS PROGRAM CAN NOT WORK WITH"});
    io::write_free(io::console, {" GRM(IRF=5)  OR  HRF(IRF=6)"});
    io::write_free(io::console, {});
    io::stop();
  }

  [[noreturn]] void refuse(const std::string& what) {
    io::fail(
        "material " + std::to_string(mat_) + ": resonance section with " + what + ", beyond what the summary holds", 8);
  }

  io::Unit unit_;
  Material& m_;
  std::int32_t mat_ = 0;
  // Scratch for record bodies, which nothing uses.
  std::vector<float> list_ = std::vector<float>(body_table);
  std::vector<std::int32_t> nbt_ = std::vector<std::int32_t>(body_table);
  std::vector<std::int32_t> interpolation_ = std::vector<std::int32_t>(body_table);
};

}  // namespace

float atomic_weight(float awr) {
  constexpr float neutron_mass = 1.008665f;
  return static_cast<float>(double{awr} * double{neutron_mass});
}

float range_code(std::int32_t lru, std::int32_t lrf) {
  constexpr float tenth = 0.1f;
  return static_cast<float>(double(lru) + double(lrf) * double{tenth});
}

void getaps(io::Unit unit, Material& m) {
  m = Material{};
  SectionWalk(unit, m).run();
}

}  // namespace dralum
