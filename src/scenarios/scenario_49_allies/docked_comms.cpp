// The page of a ship docked at a station and its sub-pages: ordnance, the station's information,
// its character, the orders, a repair crew recruit and the way to Bespin.
#include "host/format.h"
#include "libs/comms_data.h"
#include "libs/mission_kit/station_greetings.h"
#include "libs/mission_kit/station_terms.h"
#include "scenarios/scenario_49_allies/faction_territories.h"

namespace tarnholm {

using namespace territories;

namespace {

constexpr double kEnemiesNearReach = 20000;
constexpr double kCloudCityThreat = 30000;

}  // namespace

void FactionTerritories::addBackToStation() {
  addCommsReply("Back", [this](Entity source, Entity target) { commsStation(source, target); });
}

void FactionTerritories::handleDockedState(Entity comms_source, Entity comms_target) {
  const bool friendly = comms_source.isFriendly(comms_target);
  setCommsMessage(dockedStationGreeting(*this, comms_source, comms_target, kEnemiesNearReach));
  const StationFields& f = stationOf(comms_target);
  int capacity = 0;
  for (const Ordnance& row : ordnanceTypes()) capacity += comms_source.getWeaponStorageMax(row.type);
  if (capacity > 0) {
    rollMissileAvailability(comms_target);
    if (std::ranges::any_of(ordnanceTypes(), [&f](const Ordnance& row) { return (f.*row.avail).value_or(false); })) {
      addCommsReply(_("ammo-comms", "I need ordnance restocked"), [this](Entity source, Entity target) {
        setCommsMessage(_("ammo-comms", "What type of ordnance?"));
        const StationFields& stock = stationOf(target);
        for (const Ordnance& row : ordnanceTypes()) {
          if (source.getWeaponStorageMax(row.type) <= 0 || !(stock.*row.avail).value_or(false)) continue;
          const int pick = irandom(1, 10);
          const std::string_view prompt = row.prompts[pick <= 5 ? 0 : 1];
          addCommsReply(format(_("ammo-comms", "%s%d rep each)"), _("ammo-comms", prompt),
                               weaponCost(*target.getOrCreate<CommsData>(), source, target, row.type)),
                        [this, type = row.type](Entity s, Entity t) { handleWeaponRestock(s, t, type); });
        }
      });
    }
  }
  if (f.publicRelations) {
    addCommsReply(_("station-comms", "Tell me more about your station"),
                  [this](Entity source, Entity target) { stationInformation(source, target, 70); });
  }
  if (comms_target == professorStation && professorSearch && !professorProvidedPlans) {
    addCommsReply(_("doomsday-comms", "Tell me about Anselm Varrow"), [this] { professorDocked(); });
  }
  if (comms_target == doctorStation && doctorSearch && !doctorAssisting) {
    addCommsReply(_("doctor-comms", "Tell me about Zarezaze Zeruzuve"), [this] { doctorDocked(); });
  }
  if (f.character) {
    addCommsReply(format(_("characterInfo-comms", "Tell me about %s"), *f.character),
                  [this](Entity, Entity target) { characterPage(target); });
  }
  if (friendly) addCommsReply(_("orders-comms", "What are my current orders?"), [this] { ordersPage(); });
  repairCrewOffer(*this, comms_source, comms_target,
                  {.die = 5, .threshold = 3 - difficulty, .maxRepairCrew = fieldsOf(comms_source).maxRepairCrew});
  if (comms_target.getFaction() == "Devudored" && scarceResources) {
    addCommsReply(_("path-comms", "Where is Bespin?"), [this] { bespinPage(true); });
  }
  if (!f.goods) return;
  addCommsReply(_("explainGoods-comms", "No tutorial covered goods or cargo. Explain"), [this] { commsExplainGoods(); });
  addCommsReply(_("trade-comms", "Buy, sell, trade"),
                [this](Entity source, Entity target) { commsGoodsTrade(source, target); });
  const auto& held = fieldsOf(comms_source).goods;
  if (held && std::ranges::any_of(*held, [](const ShipGood& good) { return good.count > 0; })) {
    addCommsReply(_("trade-comms", "Jettison cargo"), [this](Entity source, Entity) { commsJettison(source); });
  }
}

void FactionTerritories::stationInformation(Entity comms_source, Entity comms_target, double gossip_chance) {
  const StationFields& f = stationOf(comms_target);
  setCommsMessage(_("station-comms", "What would you like to know?"));
  addCommsReply(_("stationGeneralInfo-comms", "General information"), [this](Entity, Entity target) {
    setCommsMessage(stationOf(target).generalInformation);
    addBackToStation();
  });
  if (f.stationHistory) {
    addCommsReply(_("stationStory-comms", "Station history"), [this](Entity, Entity target) {
      setCommsMessage(stationOf(target).stationHistory.value_or(""));
      addBackToStation();
    });
  }
  if (!comms_source.isFriendly(comms_target) || !f.gossip) return;
  const double roll = random(1, 100);
  if (roll < gossip_chance) {
    addCommsReply(_("gossip-comms", "Gossip"), [this](Entity, Entity target) {
      setCommsMessage(stationOf(target).gossip.value_or(""));
      addBackToStation();
    });
  }
}

void FactionTerritories::characterPage(Entity comms_target) {
  setCommsMessage(stationOf(comms_target).characterDescription);
  addBackToStation();
}

void FactionTerritories::ordersPage() {
  setOptionalOrders();
  setSecondaryOrders();
  setCommsMessage(primaryOrders + "\n" + secondaryOrders + optionalOrders);
  addBackToStation();
}

void FactionTerritories::bespinPage(bool docked) {
  const std::string sector = planetBespin.getSectorName();
  if (docked && stationCloudCity.isValid() && stationCloudCity.areEnemiesInRange(kCloudCityThreat)) {
    setCommsMessage(format(_("path-comms", "Bespin is in %s and enemies are within 30U of Cloud City"), sector));
  } else {
    setCommsMessage(format(_("path-comms", "Bespin is in %s"), sector));
  }
  addBackToStation();
}

}  // namespace tarnholm
