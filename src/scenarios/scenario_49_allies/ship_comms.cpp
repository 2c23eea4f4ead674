// The dialogue of every CPU ship the mission makes: orders and a status report from friendly
// ships, taunts from identified enemies, a short answer from the rest, and during the mining
// conflict the way to Bespin from the Devudored.
#include "host/format.h"
#include "libs/comms_data.h"
#include "libs/mission_kit/ship_assist.h"
#include "scenarios/scenario_49_allies/faction_territories.h"

namespace tarnholm {

void FactionTerritories::commsShip(Entity comms_source, Entity comms_target) {
  CommsData& data = *comms_target.getOrCreate<CommsData>();
  if (!data.friendlyness) data.friendlyness = random(0, 100);
  setPlayers();
  findServedPlayer();
  const auto back = [this] {
    addCommsReply("Back", [this](Entity source, Entity target) { commsShip(source, target); });
  };
  if (comms_source.isFriendly(comms_target)) {
    setCommsMessage(friendlyShipGreeting(*this, *data.friendlyness));
    addShipAssistReplies(*this, comms_source, comms_target, *data.friendlyness, back,
                         {.defend = "Defend waypoint %d", .heading = "We are heading to assist at waypoint %d."});
    return;
  }
  const std::string faction = comms_target.getFaction().value_or("");
  if (comms_source.isEnemy(comms_target) && comms_target.isFriendOrFoeIdentifiedBy(comms_source)) {
    const EnemyTaunt* taunt = &enemyTauntFor(faction);
    if (faction == "Radadir") {
      const int draw = irandom(1, 3);
      taunt = &radadirTaunts()[static_cast<std::size_t>(draw - 1)];
    }
    enemyShipPage(*this, comms_source, comms_target, *data.friendlyness, taunt);
    return;
  }
  if (faction == "Devudored" && scarceResources) {
    addCommsReply(_("path-comms", "Where is Bespin?"), [this, back] {
      setCommsMessage(format(_("path-comms", "Bespin is in %s"), planetBespin.getSectorName()));
      back();
    });
  }
  setCommsMessage(_("ship-comms", data.friendlyness > 50
                                      ? "Sorry, we have no time to chat with you.\nWe are on an important mission."
                                      : "We have nothing for you.\nGood day."));
}

}  // namespace tarnholm
