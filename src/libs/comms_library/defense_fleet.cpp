// Calling out a station's idle defence fleet: one price launches every defender, each kept in
// service by a defence script of its own.
#include <string>

#include "api/environment.h"
#include "api/script.h"
#include "libs/comms_data.h"
#include "libs/comms_library/comms_library.h"
#include "libs/mission_state.h"

namespace tarnholm {

namespace {

// The station's call sign.
// The separate script that keeps one defender in service.
constexpr std::string_view kDefenceScript = "border_defend_station";

constexpr Phrasing kFleetActivated[] = {
    {"Defense fleet activated"},
    {"Defense fleet launched"},
    {"%s defense fleet activated"},
    {"Station %s defenders engaged"},
    {"%s defenders enabled"},
};

}  // namespace

void CommsLibrary::launchDefenseFleet() {
  if (!pay(getServiceCost("activatedefensefleet"))) {
    env_.setCommsMessage(reputationRefusal());
    backReply();
    return;
  }
  const Entity station = this->station();
  const std::string call_sign = station.getCallSign();
  CommsData::Map<std::string> fleet;
  if (CommsData* data = stationData(); data && data->idle_defense_fleet) fleet.swap(*data->idle_defense_fleet);
  const Vec2 at = station.getPosition().value_or(Vec2{});
  const Entity faction = station.getFactionId().value_or(Entity());
  // Looked up when a defender is hailed, so that dialogues set later still reach it.
  const CommsFunction defender_comms = [this](EntityHandle hailer, EntityHandle hailed) {
    const CommsFunction comms = config_.commsDefendShip ? config_.commsDefendShip : mission_.commsShip;
    if (comms) comms(hailer, hailed);
  };
  const CommsFunction ship_comms = [this](EntityHandle hailer, EntityHandle hailed) {
    const CommsFunction comms = mission_.commsShip;
    if (comms) comms(hailer, hailed);
  };
  for (const auto& [name, ship_template] : fleet) {
    env_.Script()
        .setVariable("position_x", at.x)
        .setVariable("position_y", at.y)
        .setVariable("station_name", call_sign)
        .setVariable("name", name)
        .setVariable("template", ship_template)
        .setVariable("faction_id", faction)
        .setVariable("commsDefendShip", defender_comms)
        .setVariable("commsShip", ship_comms)
        .run(kDefenceScript);
  }
  env_.setCommsMessage(say("station-comms", kFleetActivated, {call_sign}));
  backReply();
}

}  // namespace tarnholm
