// The catalogue's builder: a member's station at (psx, psy) for `stationFaction`, its goods, trade
// flags and texts, and the asteroids of the mining stations.
#include <algorithm>
#include <optional>

#include "libs/mission_kit/arc_objects.h"
#include "libs/utils.h"
#include "scenarios/scenario_49_allies/faction_territories.h"

namespace tarnholm {

using namespace territories;

namespace {

constexpr std::string_view kHuman = "Diver Uvud";

// The flags a rule sets, each conditional one on a roll of its own, food first.
void applyTrade(Environment& env, StationFields& f, const TradeRule& rule) {
  const auto flag = [&env](bool& set, double chance) {
    if (chance <= 0) return;
    if (chance >= kAlways) {
      set = true;
      return;
    }
    const double roll = env.random(1, 100);
    if (roll < chance) set = true;
  };
  flag(f.tradeFood, rule.food);
  flag(f.tradeMedicine, rule.medicine);
  flag(f.tradeLuxury, rule.luxury);
}

void addRow(Environment& env, std::vector<StationGood>& goods, const GoodRow& row) {
  const int quantity = row.low == row.high ? row.low : env.irandom(row.low, row.high);
  goods.push_back({std::string(row.good), quantity, row.price});
}

// "The medicine roll": a real draw from 1 to 5 that must come out at most 1.
bool medicineRoll(Environment& env) {
  const double roll = env.random(1, 5);
  return roll <= 1;
}

// Cavor's and Tokra's one roll among three flags; Tokra draws it before it looks at the faction.
void splitTrade(Environment& env, StationFields& f, std::string_view name, bool human, bool medicine_sold) {
  const bool tokra = name == "Tokra";
  std::optional<double> roll;
  if (tokra) roll = env.random(1, 100);
  if (human && medicine_sold) {
    if (!tokra) roll = env.random(1, 100);
    if (tokra || *roll < 33) f.tradeLuxury = true;
    return;
  }
  if (!roll) roll = env.random(1, 100);
  const double r = *roll;
  if (human) {
    (r < 50 ? f.tradeMedicine : f.tradeLuxury) = true;
  } else if (tokra) {
    (r < 33 ? f.tradeFood : r > 66 ? f.tradeMedicine : f.tradeLuxury) = true;
  } else {
    (r < 33 ? f.tradeMedicine : r > 66 ? f.tradeFood : f.tradeLuxury) = true;
  }
}

constexpr GoodRow kFood{"food", 5, 10, 1};
constexpr GoodRow kMedicine{"medicine", 5, 5, 5};
constexpr GoodRow kFieldLuxury{"luxury", 5, 5, 70};
constexpr GoodRow kFieldGold{"gold", 5, 5, 25};
constexpr GoodRow kFieldCobalt{"cobalt", 4, 4, 50};

// The arc stations' minerals, by tenths of the roll: which of nickel, platinum, tritanium and
// dilithium a station sells.
constexpr GoodRow kMinerals[] = {{"nickel", 5, 5, 20}, {"platinum", 5, 5, 70}, {"tritanium", 5, 5, 50},
                                 {"dilithium", 5, 5, 50}};
constexpr std::array<std::array<bool, 4>, 9> kMineralMix = {{
    {true, true, true, true},
    {true, true, true, false},
    {true, true, false, true},
    {true, false, true, true},
    {true, false, false, true},
    {true, true, false, false},
    {true, false, true, false},
    {false, true, true, true},
    {true, false, false, false},
}};

}  // namespace

Entity FactionTerritories::placeCatalogueStation(const CatalogueStation& member) {
  const Entity station = SpaceStation().setTemplate(szt()).setFaction(stationFaction);
  if (member.pattern == Pattern::enemy) {
    station.setCallSign(member.name).setPosition(psx, psy);
    if (member.enemy_comms) {
      station.setCommsScript("").setCommsFunction([this](Entity ship, Entity target) { commsStation(ship, target); });
    }
    return station;
  }
  station.setCommsScript("").setCommsFunction([this](Entity ship, Entity target) { commsStation(ship, target); });
  station.setPosition(psx, psy).setCallSign(member.name);
  if (!member.description.empty()) station.setDescription(_("scienceDescription-station", member.description));
  StationFields& f = stationOf(station);
  std::vector<StationGood>& goods = f.goods.emplace();
  const bool human = stationFaction == kHuman;
  const auto ownRows = [&] {
    for (const GoodRow& row : member.rows) {
      if (!row.good.empty()) addRow(*this, goods, row);
    }
  };
  // The Diver Uvud food row, and the medicine row when the medicine roll comes out.
  const auto humanRows = [&] {
    addRow(*this, goods, kFood);
    const bool medicine = medicineRoll(*this);
    if (medicine) addRow(*this, goods, kMedicine);
    return medicine;
  };
  const auto factionTrade = [&](bool medicine_sold) {
    applyTrade(*this, f, member.every);
    if (member.split) {
      splitTrade(*this, f, member.name, human, medicine_sold);
    } else if (!human) {
      applyTrade(*this, f, member.other_only);
    } else if (!medicine_sold) {
      applyTrade(*this, f, member.human_only);
    }
  };
  switch (member.pattern) {
    case Pattern::product: {
      const bool medicine = human && humanRows();
      ownRows();
      factionTrade(medicine);
      break;
    }
    case Pattern::fixed:
      ownRows();
      break;
    case Pattern::field_mining: {
      placeRandomAroundPoint(*this, [this] { return Asteroid(); }, 15, 1, 15000, psx, psy);
      const double roll = random(1, 100);
      addRow(*this, goods, kFieldLuxury);
      if (roll < 40) addRow(*this, goods, kFieldGold);
      if (roll < 20 || (roll >= 40 && roll < 60)) addRow(*this, goods, kFieldCobalt);
      const bool medicine = human && humanRows();
      factionTrade(medicine);
      break;
    }
    case Pattern::arc_mining: {
      const ArcRanges& r = member.arc;
      const double a = random(0, 360);
      const double d1 = random(r.d1_low, r.d1_high);
      const double d2 = random(r.d2_low, r.d2_high);
      const double s = random(r.spread_low, r.spread_high);
      const double e1 = random(r.e1_low, r.e1_high);
      const double e2 = random(r.e2_low, r.e2_high);
      const Vec2 at{psx, psy};
      const auto asteroid = [this] { return Asteroid(); };
      createRandomAlongArc(*this, {.make = asteroid, .amount = 30 + e1, .centre = at + vectorFromAngle(a, d1),
                                   .distance = d1, .randomize = s, .start_arc = a + 180, .end_arc = a + 180 + e1});
      createRandomAlongArc(*this, {.make = asteroid, .amount = 30 + e2, .centre = at + vectorFromAngle(a + 180, d2),
                                   .distance = d2, .randomize = s, .start_arc = a, .end_arc = a + e2});
      const double roll = random(1, 100);
      const std::size_t tenth = std::min<std::size_t>(static_cast<std::size_t>(roll / 10), kMineralMix.size() - 1);
      for (std::size_t i = 0; i < std::size(kMinerals); ++i) {
        if (kMineralMix[tenth][i]) addRow(*this, goods, kMinerals[i]);
      }
      applyTrade(*this, f, member.every);
      break;
    }
    case Pattern::choice: {
      const int pick = irandom(1, 3);
      const Choice& choice = member.choices[static_cast<std::size_t>(pick - 1)];
      const int price = irandom(choice.low, choice.high);
      goods.push_back({std::string(choice.good), 5, price});
      break;
    }
    case Pattern::enemy:
      break;
  }
  if (!member.general.empty()) {
    f.publicRelations = true;
    f.generalInformation = _("stationGeneralInfo-comms", member.general);
    if (!member.history.empty()) f.stationHistory = _("stationStory-comms", member.history);
  }
  return station;
}

}  // namespace tarnholm
