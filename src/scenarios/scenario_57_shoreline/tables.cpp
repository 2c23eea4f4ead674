// The constant tables that several files of the mission read.
#include "scenarios/scenario_57_shoreline/tables.h"

#include <array>
#include <vector>

namespace tarnholm::shoreline {

namespace {



constexpr std::array<std::string_view, 28> kCommonGoods{
    "food",   "medicine", "nickel",   "platinum", "gold",     "dilithium", "tritanium",     "luxury",
    "cobalt", "impulse",  "warp",     "shield",   "tractor",  "repulsor",  "beam",          "optic",
    "robotic", "filament", "transporter", "sensor", "communication", "autodoc", "lifter", "android",
    "nanites", "software", "circuit",  "battery"};
constexpr std::array<std::string_view, 6> kMineralGoods{"nickel", "platinum", "gold", "dilithium", "tritanium", "cobalt"};

struct KeepOut {
  std::string_view size;
  double normal;
  double defended;
};
constexpr KeepOut kKeepOut[] = {
    {"Small Station", 300, 2800}, {"Medium Station", 1000, 4200}, {"Large Station", 1300, 4800}, {"Huge Station", 1500, 5200}};

const KeepOut* keepOut(std::string_view size) {
  for (const KeepOut& row : kKeepOut) {
    if (row.size == size) return &row;
  }
  return nullptr;
}

}  // namespace

double stationDist(std::string_view size) {
  const KeepOut* row = keepOut(size);
  return row ? row->normal : 0;
}
double stationDefendDist(std::string_view size) {
  const KeepOut* row = keepOut(size);
  return row ? row->defended : 0;
}

std::span<const ScoredTemplate> enemyTemplates() {
  // The mission's four variants, then the stock table in its order.
  static const std::vector<ScoredTemplate> rows = [] {
    std::vector<ScoredTemplate> all{{"Phobos R2", 13}, {"Adder MK8", 10}, {"Adder MK7", 9}, {"Adder MK3", 5}};
    const std::span<const ScoredTemplate> stock = scoredTemplates();
    all.insert(all.end(), stock.begin(), stock.end());
    return all;
  }();
  return rows;
}
std::span<const std::string_view> commonGoods() { return kCommonGoods; }
// From "impulse" to "battery".
std::span<const std::string_view> componentGoods() { return std::span(kCommonGoods).subspan(9); }
std::span<const std::string_view> mineralGoods() { return kMineralGoods; }

}  // namespace tarnholm::shoreline
