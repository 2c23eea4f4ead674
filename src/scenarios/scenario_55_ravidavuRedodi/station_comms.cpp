// The stations' dialogue: the hail with its merged terms, the docked menu and the orders page.
#include <cmath>

#include "host/format.h"
#include "libs/comms_data.h"
#include "libs/mission_kit/station_entry.h"
#include "libs/mission_kit/station_greetings.h"
#include "libs/mission_kit/station_terms.h"
#include "scenarios/scenario_55_ravidavuRedodi/ravidavu_redodi.h"

namespace tarnholm {

using namespace ravidavu;

namespace {

constexpr double kEnemiesNearReach = 20000;
constexpr std::string_view kMissileTypes[] = {"Homing", "Nuke", "Mine", "EMP", "HVLI"};

CommsData& recordOf(Entity station) { return *station.getOrCreate<CommsData>(); }

}  // namespace

void RavidavuRedodi::addBackToStation() {
  addCommsReply(_("Back"), [this](Entity source, Entity target) { commsStation(source, target); });
}

void RavidavuRedodi::commsStation(Entity comms_source, Entity comms_target) {
  if (!comms_source.isValid() || !comms_target.isValid()) return;
  mergeTables(recordOf(comms_target), standardStationTerms(*this, {.draw_friendlyness = false}));
  setPlayers();
  enterStation(
      *this, comms_source, comms_target, {}, [&] { handleDockedState(comms_source, comms_target); },
      [&] { handleUndockedState(comms_source, comms_target); });
}

int RavidavuRedodi::getWeaponCost(Entity comms_source, Entity comms_target, std::string_view weapon) {
  return weaponCost(recordOf(comms_target), comms_source, comms_target, weapon);
}

int RavidavuRedodi::getServiceCost(Entity comms_target, std::string_view service) {
  return serviceCost(recordOf(comms_target), service);
}

void RavidavuRedodi::handleDockedState(Entity comms_source, Entity comms_target) {
  const bool friendly = comms_source.isFriendly(comms_target);
  setCommsMessage(dockedStationGreeting(*this, comms_source, comms_target, kEnemiesNearReach));
  int missile_presence = 0;
  for (const std::string_view type : kMissileTypes) missile_presence += comms_source.getWeaponStorageMax(type);
  if (missile_presence > 0) {
    drawOrdnanceAvailability(comms_target);
    if (stocksAnyOrdnance(comms_target)) {
      addCommsReply(_("ammo-comms", "I need ordnance restocked"),
                    [this](Entity source, Entity target) { ordnancePage(source, target); });
    }
  }
  addCommsReply(_("stationServices-comms", "Docking services status"),
                [this](Entity, Entity target) { servicesStatusPage(target, false); });
  overchargeOffer(comms_source, comms_target);
  repairOffer(comms_source, comms_target);
  if (friendly) {
    addCommsReply(_("orders-comms", "What are my current orders?"),
                  [this](Entity source, Entity target) { ordersPage(source, target); });
  }
  crewAndCoolantOffers(comms_source, comms_target);
  telemetryOffer(comms_source, comms_target);
  missionOffers(comms_source, comms_target);
  storyAndGoodsOffers(comms_source, comms_target);
}

void RavidavuRedodi::ordersPage(Entity, Entity) {
  setOptionalOrders();
  std::string text = primaryOrders + "\n" + secondaryOrders + optionalOrders;
  if (playWithTimeLimit) {
    text += format(_("orders-comms", "\n   %i Minutes remain in game"), static_cast<int>(std::floor(gameTimeLimit / 60)));
  }
  setCommsMessage(text);
  addBackToStation();
}

}  // namespace tarnholm
