// Replacement ships: a carrier that has lost a fighter, or a fighter that has lost its carrier,
// buys a new one at a docked station, cheaper at a friendly station and cheapest at home.
#include "host/format.h"
#include "scenarios/scenario_56_carrierTurret/carrier_fighters.h"

namespace tarnholm {

namespace {

// Reputation asked by a station that is not friendly, a friendly one, and the friendly home station.
struct ReplacementPrices {
  int stranger;
  int friendly;
  int home;
};
constexpr ReplacementPrices kFighterPrices{250, 200, 150};
constexpr ReplacementPrices kCarrierPrices{350, 300, 250};

constexpr double kFighterRadar = 10000;

}  // namespace

void CarrierFighters::replacementOffers(Entity comms_source, Entity comms_target) {
  const auto price = [&](const ReplacementPrices& prices) {
    if (!comms_source.isFriendly(comms_target)) return prices.stranger;
    return homeStation.isValid() && homeStation == comms_target ? prices.home : prices.friendly;
  };
  // Each offer stands for one lost ship: once bought, or when the role is filled anew, it is gone.
  const auto offer = [this](std::string_view text, std::string_view kind, int cost, Entity CarrierFighters::*role,
                            void (CarrierFighters::*respawn)(Entity), std::string_view provided) {
    addCommsReply(format(_("station-comms", text), kind, cost),
                  [this, cost, role, respawn, provided](Entity source, Entity target) {
                    if ((this->*role).isValid()) {
                      commsStation(source, target);
                      return;
                    }
                    if (!source.takeReputationPoints(cost)) {
                      setCommsMessage(_("needRep-comms", "Insufficient reputation"));
                      return;
                    }
                    (this->*respawn)(target);
                    setPlayers();
                    setCommsMessage(_("station-comms", provided));
                  });
  };
  if (comms_source == playerCarrier) {
    if (!playerBlade.isValid()) {
      offer("Get replacement %s fighter (%i reputation)", fighter_template, price(kFighterPrices),
            &CarrierFighters::playerBlade, &CarrierFighters::respawnFighter1, "A replacement fighter has been provided");
    }
    if (!playerPoint.isValid()) {
      offer("Get replacement %s fighter (%i reputation)", fighter_template_2, price(kFighterPrices),
            &CarrierFighters::playerPoint, &CarrierFighters::respawnFighter2, "A replacement fighter has been provided");
    }
  } else if ((comms_source == playerBlade || comms_source == playerPoint) && !playerCarrier.isValid()) {
    offer("Get replacement %s carrier (%i reputation)", carrier_template, price(kCarrierPrices),
          &CarrierFighters::playerCarrier, &CarrierFighters::respawnCarrier, "A replacement carrier has been provided");
  }
}

void CarrierFighters::respawnCarrier(Entity station) {
  const Vec2 at = station.getPosition().value_or(Vec2{});
  playerCarrier = PlayerSpaceship().setFaction("Diver Uvud").setTemplate(carrier_template);
  playerCarrier.setPosition(at.x, at.y).setRepairDocked(true);
}

void CarrierFighters::respawnFighter1(Entity station) { playerBlade = replacementFighter(fighter_template, station); }

void CarrierFighters::respawnFighter2(Entity station) { playerPoint = replacementFighter(fighter_template_2, station); }

Entity CarrierFighters::replacementFighter(std::string_view type, Entity station) {
  const Vec2 at = station.getPosition().value_or(Vec2{});
  const Entity fighter = makeFighter(type);
  fighter.setPosition(at.x, at.y);
  fitFighter(fighter);
  fieldsOf(fighter).normal_long_range_radar = kFighterRadar;
  return fighter;
}

void CarrierFighters::fitFighter(Entity fighter) {
  fighter.setLongRangeRadarRange(kFighterRadar).setAutoCoolant(true).commandSetAutoRepair(true);
  addShieldButton(fighter);
}

}  // namespace tarnholm
