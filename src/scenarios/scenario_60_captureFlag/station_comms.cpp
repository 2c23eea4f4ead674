// The stations' dialogue: missile restock and repair crew for docked ships; information, supply
// drops and reinforcements for ships in space. Prices are the hailing faction's reputation.
#include <algorithm>
#include <cmath>
#include <string>

#include "host/format.h"
#include "libs/mission_kit/ordnance_restock.h"
#include "libs/mission_kit/ordnance_texts.h"
#include "libs/mission_kit/station_greetings.h"
#include "libs/mission_kit/station_information.h"
#include "libs/mission_kit/station_terms.h"
#include "libs/mission_kit/waypoint_help.h"
#include "libs/utils.h"
#include "scenarios/scenario_60_captureFlag/capture_flag.h"

namespace tarnholm {

namespace {

// A missile type: its availability flag, the threshold its roll must reach, and the two prompts
// of its restock reply (mines have five, below).
struct MissileStock {
  std::string_view type;
  bool CaptureFlag::StationStock::*available;
  int threshold;
  std::string_view first;
  std::string_view second;
};
constexpr MissileStock kMissiles[] = {
    {"Nuke", &CaptureFlag::StationStock::nukeAvail, 4, "Can you supply us with some nukes? (",
     "We really need some nukes ("},
    {"EMP", &CaptureFlag::StationStock::empAvail, 5, "Please re-stock our EMP missiles. (", "Got any EMPs? ("},
    {"Homing", &CaptureFlag::StationStock::homeAvail, 6, "Do you have spare homing missiles for us? (",
     "Do you have extra homing missiles? ("},
    {"Mine", &CaptureFlag::StationStock::mineAvail, 7, "", ""},
    {"HVLI", &CaptureFlag::StationStock::hvliAvail, 9, "What about HVLI? (", "Could you provide HVLI? ("},
};
constexpr std::string_view kMinePrompts[] = {"We could use some mines. (", "How about mines? (", "More mines (",
                                             "All the mines we can take. (", "Mines! What else? ("};

bool canCarryMissiles(Entity ship) {
  int capacity = 0;
  for (const MissileStock& missile : kMissiles) capacity += ship.getWeaponStorageMax(missile.type);
  return capacity > 0;
}

template <class V>
V entryOf(const CommsData::Map<V>& map, std::string_view key) {
  const auto it = map.find(key);
  return it == map.end() ? V{} : it->second;
}

const CommsData& stationRecord(Entity station) {
  static const CommsData kNone;
  const CommsData* data = station.get<CommsData>();
  return data ? *data : kNone;
}

}  // namespace

CommsData CaptureFlag::stationDefaults() { return standardStationTerms(*this, {.whole_friendlyness = true}); }

bool CaptureFlag::openStationRecord(Entity ship, Entity station) {
  CommsData* record = station.getOrCreate<CommsData>();
  if (!record) return false;
  mergeTables(*record, stationDefaults());
  return !ship.isEnemy(station);
}

void CaptureFlag::commsStation(Entity ship, Entity station) {
  if (!openStationRecord(ship, station)) return;
  if (ship.isDocked(station)) {
    handleDockedState(ship, station);
  } else {
    handleUndockedState(ship, station);
  }
}

void CaptureFlag::drawMissileStock(Entity station) {
  StationStock& stock = *station.getOrCreate<StationStock>();
  if (stock.drawn) return;
  stock.drawn = true;
  for (const MissileStock& missile : kMissiles) {
    const int roll = irandom(1, 10);
    stock.*missile.available = roll <= missile.threshold - difficulty;
  }
}

void CaptureFlag::addBackReply(CommsEntry entry) {
  addCommsReply(_("Back"), [this, entry](Entity ship, Entity target) { (this->*entry)(ship, target); });
}

void CaptureFlag::handleDockedState(Entity ship, Entity station) {
  const bool friendly = ship.isFriendly(station);
  setCommsMessage(dockedStationGreeting(*this, ship, station));
  if (canCarryMissiles(ship)) {
    drawMissileStock(station);
    const StationStock& stock = *station.get<StationStock>();
    bool any = false;
    for (const MissileStock& missile : kMissiles) any = any || stock.*missile.available;
    if (any) {
      addCommsReply(_("ammo-comms", "I need ordnance restocked"), [this](Entity s, Entity t) { ordnancePage(s, t); });
    }
  }
  const int offer = irandom(1, 6);
  if (offer > 4 - difficulty) return;
  const ShipRecord* record = ship.get<ShipRecord>();
  // A ship never set up has no recorded crew size: it pays as one with a full crew.
  const bool short_of_crew = record && ship.getRepairCrewCount() < record->maxRepairCrew;
  // A friend pays less, and so does a ship short of its crew.
  const int cheaper = (friendly ? 1 : 0) + (short_of_crew ? 1 : 0);
  const int low = 60 - 15 * cheaper;
  const int price = irandom(low, 2 * low);
  addCommsReply(format(_("trade-comms", "Recruit repair crew member for %i reputation"), price),
                [this, price](Entity s, Entity) {
                  if (!s.takeReputationPoints(price)) {
                    setCommsMessage(_("needRep-comms", "Insufficient reputation"));
                    return;
                  }
                  s.setRepairCrewCount(s.getRepairCrewCount() + 1);
                  resetPreviousSystemHealth(s);
                  setCommsMessage(_("trade-comms", "Repair crew member hired"));
                });
}

void CaptureFlag::ordnancePage(Entity ship, Entity station) {
  setCommsMessage(_("ammo-comms", "What type of ordnance?"));
  const StationStock* stock = station.get<StationStock>();
  for (const MissileStock& missile : kMissiles) {
    if (ship.getWeaponStorageMax(missile.type) <= 0 || !stock || !(stock->*missile.available)) continue;
    std::string_view prompt;
    if (missile.type == "Mine") {
      prompt = kMinePrompts[static_cast<std::size_t>(irandom(1, 5) - 1)];
    } else {
      prompt = irandom(1, 10) <= 5 ? missile.first : missile.second;
    }
    addCommsReply(format(_("ammo-comms", "%s%d rep each)"), _("ammo-comms", prompt), weaponCost(stationRecord(station), ship, station, missile.type)),
                  [this, type = missile.type](Entity s, Entity t) { handleWeaponRestock(s, t, type, &CaptureFlag::commsStation); });
  }
}

void CaptureFlag::handleWeaponRestock(Entity ship, Entity station, std::string_view weapon, CommsEntry back) {
  if (!mayRestock(*this, ship, station, weapon)) return;
  const CommsData& record = stationRecord(station);
  const int price = weaponCost(record, ship, station, weapon);
  const double refill = entryOf(record.max_weapon_refill_amount, friendStatus(ship, station));
  restockOrdnance(*this, ship, weapon, {.price = price, .refill = refill, .back = [this, back] { addBackReply(back); }});
}

void CaptureFlag::handleUndockedState(Entity ship, Entity station) {
  setCommsMessage(undockedStationGreeting(*this, ship, station));
  drawMissileStock(station);
  addCommsReply(_("station-comms", "I need information"), [this](Entity s, Entity t) { informationPage(s, t); });
  if (diagnostic) {
    addCommsReply("Diagnostic data", [this](Entity, Entity) {
      setCommsMessage(format("Difficulty: %.1f", difficulty) + format("  time remaining: %.1f", gameTimeLimit) + "  " +
                      timeDivision + "\n" + wfv);
      addBackReply(&CaptureFlag::commsStation);
    });
  }
  waypointOffers(*this, ship, station, {.back = [this] { addBackReply(&CaptureFlag::commsStation); }});
}

void CaptureFlag::informationPage(Entity, Entity) {
  setCommsMessage(_("station-comms", "What kind of information do you need?"));
  addCommsReply(_("ammo-comms", "What ordnance do you have available for restock?"), [this](Entity, Entity t) {
    const StationStock* stock = t.get<StationStock>();
    setCommsMessage(ordnanceAvailability(*this, [stock](std::string_view type) {
      const auto missile = std::ranges::find(kMissiles, type, &MissileStock::type);
      return stock && stock->*missile->available;
    }));
    addBackReply(&CaptureFlag::commsStation);
  });
  addCommsReply(_("helpfullWarning-comms", "See any enemies in your area?"), [this](Entity s, Entity t) {
    reportEnemiesNear(*this, s, t);
    addBackReply(&CaptureFlag::commsStation);
  });
  addCommsReply(_("trade-comms", "Where can I find particular goods?"), [this](Entity, Entity t) {
    std::string text = _("trade-comms",
                         "Friendly stations generally have food or medicine or both. Neutral stations often trade "
                         "their goods for food, medicine or luxury.");
    StationStock& stock = *t.getOrCreate<StationStock>();
    if (!stock.goodsKnowledge) {
      text += _("trade-comms",
                " Beyond that, I have no knowledge of specific stations.\n\nCheck back later, someone else may have "
                "better knowledge");
      setCommsMessage(text);
      addBackReply(&CaptureFlag::commsStation);
      fillStationBrains(t);
      return;
    }
    setCommsMessage(text + _("trade-comms", " Beyond that, I have no knowledge of specific stations"));
    addBackReply(&CaptureFlag::commsStation);
  });
}

void CaptureFlag::fillStationBrains(Entity station) { station.getOrCreate<StationStock>()->goodsKnowledge.emplace(); }

}  // namespace tarnholm
