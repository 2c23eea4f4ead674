// Phases 3 to 5: the escape from behind the defence line, the raid on a Radadir transport, the
// decryption of its documents and the battle station's attack; and the defence line's offense.
#include <array>
#include <cstddef>

#include "host/format.h"
#include "libs/utils.h"
#include "scenarios/scenario_08_atlantis/birth_of_the_atlantis.h"

namespace tarnholm {

namespace {

using Atlantis = BirthOfTheAtlantis;

constexpr std::string_view kShipyard = "station-incCall";
constexpr std::string_view kCarrier = "JumpCarrier-incCall";

// The escape counts once the ship is near the hole in the line, or south or east of the line.
constexpr Vec2 kHoleInTheLine{-5000, -260000};
constexpr double kHoleRange = 10000.0;
constexpr double kSouthOfTheLine = -248000.0;
constexpr double kEastOfTheLine = 75000.0;
constexpr double kDecryptionDelay = 30.0;
constexpr double kOdinLeash = 30000.0;
constexpr double kOdinJumpScatter = 2000.0;

// The four parts of the documents, in the order they are cracked; the third names the nebula's sector.
constexpr std::array<std::string_view, 4> kDecryptions{
    "The first part is cracked. The Radadir stole an advanced jump-drive technology from the Devudored: a bridge "
    "that folds the fabric of spacetime, and it seems to need particles of negative mass. We are working on the "
    "rest of these messy documents.",
    "The Devudored created particles of negative mass, but the result was extremely unstable and could collapse "
    "into a black hole at any moment. Stabilising it takes huge power and specially formed magnetic fields. In the "
    "end they made long-distance travel possible by opening a rip in spacetime and sending specialised ships "
    "through it. More will follow.",
    "The Radadir watched these experiments and waited to steal the result. According to the documents they went on "
    "with the experiments in sector %s, which explains what you met there. They seem to have built a working "
    "prototype jump drive, but the documents must be scrambled at this point: they jump from distances of 2000U to "
    "infeasibly large troop counts and missile storage.",
    "The final piece: the Radadir are building a long-range, moving battle station of unprecedented firepower, with "
    "the wormhole-powered jump drive at its centre. The technology is not stable, but the Radadir are reckless "
    "enough to use it for a huge tactical advantage.",
};

}  // namespace

// ---- phase 3 ------------------------------------------------------------------------------------

void BirthOfTheAtlantis::phase3FindHoleInTheRadadirDefenseLine(double) {
  const auto at = player.getPosition();
  if (!at) return;
  const bool outside = at->y > kSouthOfTheLine || at->x > kEastOfTheLine;
  if (!outside && !closer(player, kHoleInTheLine, kHoleRange)) return;
  const std::string opening = _(kShipyard, "Atlantis-1, come in. We are relieved to hear from you! You are not safe "
                                           "yet: we are sending JC-88 to get you out.");
  const std::string orders =
      outside ? format(_(kShipyard, "Get to sector %s."), target_sector)
              : format(_(kShipyard, "Search for a hole in the Radadir defences, then get to sector %s."), target_sector);
  hail(shipyard_gamma, opening + "\n\n" + orders);
  jc88.orderFlyTowardsBlind(kRadadirLine.x, kRadadirLine.y);
  reward();
  mission_state = &Atlantis::phase3EscapeTheRadadirDefenseLine;
}

void BirthOfTheAtlantis::phase3EscapeTheRadadirDefenseLine(double) {
  if (!handleJumpCarrier(jc88, kRadadirLine.x, kRadadirLine.y, kHome.x, kHome.y,
                         _(kCarrier, "Hold on tight, heading for Shipyard-Gamma."))) {
    return;
  }
  hail(jc88, _(kCarrier, "Welcome home, Atlantis-1.\n\nDock with Supply-6 to recharge and restock, then report to "
                         "Shipyard-Gamma for your mission report."));
  reward();
  mission_state = &Atlantis::phase3ReportBackToShipyard;
}

void BirthOfTheAtlantis::phase3ReportBackToShipyard(double) {}

void BirthOfTheAtlantis::phase3AnalyzingData(double delta) {
  phase3AnalyzingData_timeout -= delta;
  if (!(phase3AnalyzingData_timeout < 0.0)) return;
  hail(shipyard_gamma,
       _(kShipyard, "Atlantis-1, the data you collected on the anomaly that collapsed into the wormhole holds traces of "
                    "both Radadir and Devudored technology. That makes no sense: the Devudored are peaceful and the "
                    "Radadir try to destroy them. The Radadir must have stolen advanced technology from the Devudored.\n\n"
                    "Radadir transport activity near the defence line has risen, and those transports may carry more "
                    "about this technology. Go back to the defence line, destroy one such transport and recover any "
                    "cargo it leaves. Do not engage any Radadir base directly: your ship is not equipped for a full "
                    "assault."));
  radadir_transport = CpuShip().setFaction("Radadir").setTemplate("Flavia").setCallSign("KHVT").orderIdle();
  radadir_transport.setCommsScript("");
  radadir_transport.setImpulseMaxSpeed(60, 60);
  transport.current_station = radadir_forward_line[static_cast<std::size_t>(irandom(1, 4) - 1)];
  const Vec2 station = transport.current_station.getPosition().value_or(Vec2{});
  const double dx = random(-1000, 1000);
  const double dy = random(-1000, 1000);
  radadir_transport.setPosition(station.x + dx, station.y + dy).orderDock(transport.current_station);
  transport.drop.reset();
  mission_state = &Atlantis::phase4JumpBackToRadadirLine;
}

// ---- phase 4 ------------------------------------------------------------------------------------

void BirthOfTheAtlantis::phase4JumpBackToRadadirLine(double) {
  if (!handleJumpCarrier(jc88, kHome.x, kHome.y, kRadadirLine.x, kRadadirLine.y,
                         _(kCarrier, "Hold on tight, heading for Radadir defense line."))) {
    return;
  }
  hail(jc88, _(kCarrier, "We have arrived. Pick the right moment to take out the transport, grab its cargo and dock "
                         "with us again. Expect heavy retaliation as soon as you attack the transport."));
  mission_state = &Atlantis::phase4DestroyTheTransport;
}

void BirthOfTheAtlantis::phase4DestroyTheTransport(double) {
  if (radadir_transport.isValid()) {
    if (radadir_transport.isDocked(transport.current_station)) {
      // The same station may come again: the transport then stays and draws again next tick.
      transport.current_station = radadir_forward_line[static_cast<std::size_t>(irandom(1, 4) - 1)];
      radadir_transport.orderDock(transport.current_station);
    }
    const Vec2 at = radadir_transport.getPosition().value_or(Vec2{transport.x, transport.y});
    transport.x = at.x;
    transport.y = at.y;
    const bool hit = radadir_transport.getShieldLevel(0) < radadir_transport.getShieldMax(0) ||
                     radadir_transport.getShieldLevel(1) < radadir_transport.getShieldMax(1);
    if (hit) putRadadirDefenseLineOnFullOffense();
    return;
  }
  if (!transport.drop) {
    // Destroyed in one blow: no shield damage was seen first.
    putRadadirDefenseLineOnFullOffense();
    transport.drop = SupplyDrop().setFaction("Diver Uvud").setPosition(transport.x, transport.y);
    return;
  }
  if (transport.drop->isValid()) return;
  hail(jc88, _(kCarrier, "Return to the carrier IMMEDIATELY. The entire Radadir fleet is after you. Whatever you picked "
                         "up must be valuable."));
  reward();
  mission_state = &Atlantis::phase4JumpBackToShipyard;
}

void BirthOfTheAtlantis::phase4JumpBackToShipyard(double) {
  if (!handleJumpCarrier(jc88, kRadadirLine.x, kRadadirLine.y, kHome.x, kHome.y,
                         _(kCarrier, "Hold on tight, heading for Shipyard-Gamma."))) {
    return;
  }
  hail(shipyard_gamma,
       _(kShipyard, "A perfect recovery! The transport was moving highly encrypted documents. Dock with us so that we "
                    "can try to crack them."));
  for (const Entity& ship : radadir_defense_line_ships) {
    if (ship.isValid()) ship.destroy();
  }
  reward();
  mission_state = &Atlantis::phase5DockWithShipyard;
}

// ---- phase 5 ------------------------------------------------------------------------------------

void BirthOfTheAtlantis::phase5DockWithShipyard(double) {
  if (!player.isDocked(shipyard_gamma)) return;
  hail(shipyard_gamma,
       _(kShipyard, "We are processing the documents. The Radadir do not excel at encryption, but this is advanced by "
                    "their standards and will take time. It should succeed, though."));
  cracking_delay = kDecryptionDelay;
  mission_state = &Atlantis::phase5Cracking1;
}

void BirthOfTheAtlantis::crackingStep(double delta, std::size_t part, Step next) {
  // The countdown stands while the crew is busy in comms, so that no result is lost to a busy channel.
  if (!player.isCommsInactive()) return;
  cracking_delay -= delta;
  if (!(cracking_delay < 0.0)) return;
  const std::string text = _(kShipyard, kDecryptions[part]);
  hail(shipyard_gamma, part == 2 ? format(text, nebula_reference.getSectorName()) : text);
  if (part + 1 < kDecryptions.size()) cracking_delay = kDecryptionDelay;
  mission_state = next;
}

void BirthOfTheAtlantis::phase5Cracking1(double delta) { crackingStep(delta, 0, &Atlantis::phase5Cracking2); }
void BirthOfTheAtlantis::phase5Cracking2(double delta) { crackingStep(delta, 1, &Atlantis::phase5Cracking3); }
void BirthOfTheAtlantis::phase5Cracking3(double delta) { crackingStep(delta, 2, &Atlantis::phase5Cracking4); }
void BirthOfTheAtlantis::phase5Cracking4(double delta) { crackingStep(delta, 3, &Atlantis::phase5CrackingDone); }

void BirthOfTheAtlantis::phase5CrackingDone(double) {
  if (!player.isCommsInactive()) return;
  hail(shipyard_gamma,
       _(kShipyard, "A power surge has just been detected... IT IS THE BATTLE STATION! All hands to your combat "
                    "stations! Evacuate all non-essential personnel and save what you can!"));
  odin = CpuShip()
             .setFaction("Radadir")
             .setTemplate("Odin")
             .setCallSign("Odin")
             .setScanned(true)
             .setPosition(26900, 132872)
             .orderAttack(shipyard_gamma);
  odin_target = shipyard_gamma;
  WormHole().setPosition(23984, 126258).setTargetPosition(0, 0);
  mission_state = &Atlantis::phase5OdinAttack;
}

void BirthOfTheAtlantis::phase5OdinAttack(double) {
  if (!odin.isValid()) {
    globalMessage(_("msgMainscreen", "Bonus points for destroying the battlestation!"));
    victory("Diver Uvud");
    return;
  }
  if (farther(player, odin, kOdinLeash)) victory("Diver Uvud");
  if (odin_target.isValid()) return;
  for (const Entity& candidate : {shipyard_gamma, supply_station_6, jc88, player}) {
    if (!candidate.isValid()) continue;
    reward();
    odin_target = candidate;
    odin.orderAttack(candidate);
    const Vec2 at = candidate.getPosition().value_or(Vec2{});
    const double dx = random(-kOdinJumpScatter, kOdinJumpScatter);
    const double dy = random(-kOdinJumpScatter, kOdinJumpScatter);
    odin.setPosition(at.x + dx, at.y + dy);
    return;
  }
}

// ---- the defence line ---------------------------------------------------------------------------

void BirthOfTheAtlantis::putRadadirDefenseLineOnFullOffense() {
  if (radadir_defense_line_engaged) return;
  for (const Entity& ship : radadir_defense_line_ships) {
    if (ship.isValid()) ship.orderAttack(player);
  }
  radadir_defense_line_ships.front().sendCommsMessage(player, _("shipEnemy-incCall", "Surrender yourself, human intruder."));
  radadir_defense_line_engaged = true;
}

}  // namespace tarnholm
