#pragma once

// Script fields that the territories mission keeps on entities, one struct per kind of entity,
// attached like components (`ship.getOrCreate<PlayerFields>()`).
#include <optional>
#include <string>
#include <vector>

#include "libs/mission_kit/coolant_gathering.h"
#include "libs/mission_kit/crew_health.h"

namespace tarnholm::territories {

/// One row of a station's goods: what it sells, how many are left and the reputation a unit costs.
struct StationGood {
  std::string name;
  int quantity = 0;
  int price = 0;
};

/// One row of a player ship's goods.
struct ShipGood {
  std::string name;
  int count = 0;
};

/// What a station knows of a good at a Diver Uvud station.
struct GoodsKnowledge {
  std::string station;
  std::string sector;
  std::string good;
  std::string trade;
};

/// What the catalogue, the build, the missions and the dialogue record on a station.
struct StationFields {
  /// The goods list; unset on the enemy stations, which sell nothing.
  std::optional<std::vector<StationGood>> goods;
  bool tradeFood = false;
  bool tradeMedicine = false;
  bool tradeLuxury = false;
  /// Set together: the station tells about itself.
  bool publicRelations = false;
  std::string generalInformation;
  std::optional<std::string> stationHistory;
  std::optional<std::string> gossip;
  /// A mission character and what the station says of them.
  std::optional<std::string> character;
  std::string characterDescription;
  /// 10, 5, 3 or 1 by size.
  double strength = 0;
  /// The missile types it stocks, rolled at the first page that needs them.
  std::optional<bool> nukeAvail;
  std::optional<bool> empAvail;
  std::optional<bool> homeAvail;
  std::optional<bool> mineAvail;
  std::optional<bool> hvliAvail;
  /// Filled at the end of the first "Where can I find particular goods?".
  std::optional<std::vector<GoodsKnowledge>> goodsKnowledge;
};

/// What the mission records on a player ship, with its gathering of coolant in a giving nebula.
struct PlayerFields : CoolantGathering {
  /// The 28 goods in the order of the goods list; unset before the set-up.
  std::optional<std::vector<ShipGood>> goods;
  bool initialRep = false;
  bool nameAssigned = false;
  std::optional<double> shipScore;
  int maxCargo = 0;
  /// Free cargo slots; unset until the set-up that also starts the health baselines.
  std::optional<int> cargo;
  int maxRepairCrew = 0;
  /// The baselines of the crew health check.
  CrewHealthRecord crew;
  bool inventoryButton = false;
  // ---- missions ----
  bool professor = false;
  bool doctorAboard = false;
  std::optional<std::string> doomsday_status;
  std::optional<std::string> doomsday_status_plus;
  std::optional<std::string> admiral_status;
  std::optional<std::string> admiral_status_operations;
};

}  // namespace tarnholm::territories
