// The docked replies of the long-range contracts: the first station's contract to the transition
// station, and the transition station's contract to the Diver Uvud supply depot.
#include <cmath>
#include <string>

#include "host/format.h"
#include "libs/utils.h"
#include "scenarios/scenario_47_vedivedaz/zavare_duzaverod.h"

namespace tarnholm {

using namespace scavenger;

namespace {

constexpr std::string_view kContract = "contract-comms";
constexpr int kMostWaypoints = 9;

}  // namespace

void ZavareDuzaverod::addLongRangeContract() {
  if (!transition_contract_message || plot1 == &ZavareDuzaverod::transitionContract) return;
  addCommsReply(_(kContract, "Check long range contract"), [this](Entity, Entity) {
    createTransitionSystem();
    const Entity station = *transition_station;
    setCommsMessage(format(
        _(kContract, "The contract outline indicates that the contract starts at station %s, a Diver Uvud station %i "
                     "units from here. It looks like a relatively straighforward delivery to another Diver Uvud "
                     "station between 100 and 200 units away. It also mentions that only Diver Uvud ships may fulfill "
                     "this contract. That should not be a problem since station %s will gladly fit your ship with a "
                     "Diver Uvud squawker if you desire based on the service you've already provided in this area."),
        station.getCallSign(), static_cast<int>(std::floor(distance(first_station, station) / 1000)),
        first_station.getCallSign()));
    addCommsReply(_(kContract, "Accept"), [this](Entity ship, Entity) { acceptLongRangeContract(ship); });
    backToStation();
  });
}

void ZavareDuzaverod::acceptLongRangeContract(Entity ship) {
  const double points = ship.getReputationPoints().value_or(0);
  ship.setFaction("Diver Uvud").setLongRangeRadarRange(30000).setJumpDriveRange(3000, 30000);
  ship.addReputationPoints(points);
  const Entity station = *transition_station;
  std::string text = format(_(kContract, "Station %s has fitted you with a Diver Uvud Identification Friend or Foe (IFF) "
                                         "and increased your jump drive and sensor ranges to 30 units."),
                            first_station.getCallSign());
  if (ship.getWaypointCount() < kMostWaypoints) {
    const Vec2 at = *station.getPosition();
    ship.commandAddWaypoint(at.x, at.y);
    text += "\n" + format(_(kContract, "They also placed waypoint %i in your navigation system for station %s in "
                                       "sector %s."),
                          ship.getWaypointID(ship.getWaypointCount()), station.getCallSign(), station.getSectorName());
  } else {
    text += "\n" + format(_(kContract, "You can find station %s in sector %s."), station.getCallSign(),
                          station.getSectorName());
  }
  setCommsMessage(text);
  plot1 = &ZavareDuzaverod::transitionContract;
  backToStation();
}

void ZavareDuzaverod::addLongDistanceContract(Entity station) {
  if (!transition_station || station != *transition_station) return;
  addCommsReply(_(kContract, "Check long distance contract"), [this](Entity, Entity) {
    if (plot1) {
      setCommsMessage(_(kContract, "No long distance contract here."));
      for (const std::string_view complaint : {"I was told there was a long distance contract that started here",
                                               "You mean I came all this way for nothing?",
                                               "I risked my ship for a contract that does not exist?"}) {
        addCommsReply(_(kContract, complaint), [this](Entity, Entity) { nervousAdministrators(); });
      }
      return;
    }
    createDiverUvudSystem();
    setCommsMessage(format(_(kContract, "Contract Details:\nTravel to %s system to deliver cargo to supply station %s. "
                                        "Distance to system: %i units. Upon delivery, %s technicians will upgrade "
                                        "your battery efficiency and beam cycle time."),
                           planet_star.getCallSign(), supply_depot_station->getCallSign(),
                           static_cast<int>(std::floor(distance(*transition_station, planet_star) / 1000)),
                           supply_depot_station->getCallSign()));
    addCommsReply(_(kContract, "Accept"), [this](Entity ship, Entity) { acceptLongDistanceContract(ship); });
    backToStation();
  });
}

void ZavareDuzaverod::acceptLongDistanceContract(Entity ship) {
  addMineTube(player);
  std::string text = format(_(kContract, "The Diver Uvud requires all armed ships be equipped with the ability to drop "
                                         "mines. We have modified %s with a rear facing mining tube. Due to ship size "
                                         "constraints, we were only able to provide you with two mines."),
                            ship.getCallSign());
  PlayerFields& fields = fieldsOf(ship);
  if (fields.cargo < 4) {
    std::string removed;
    for (auto& [good, count] : fields.goods) {
      if (count <= 0) continue;
      count = 0;
      removed += (removed.empty() ? "" : ", ") + goodDesc(good);
    }
    text += _(kContract, "\n\nYour current cargo (") + removed +
            _(kContract, ") has been removed to make room for your contract cargo and to help defray the cost of "
                         "upgrading your ship to Diver Uvud standards.");
  }
  for (const std::string_view good : {"food", "medicine", "dilithium", "tritanium"}) fields.goods[std::string(good)] = 1;
  fields.cargo = 0;
  text += format(_(kContract, "\n\nCritical cargo has been loaded aboard your ship, %s. Take the cargo to the %s system "
                              "centered in sector %s. Find %s, the second planet out from star %s. Dock at station %s "
                              "in orbit around %s's moon, %s to deliver the cargo. They will have crew standing by to "
                              "immediately offload the cargo"),
                 ship.getCallSign(), planet_star.getCallSign(), planet_star.getSectorName(),
                 planet_secondus.getCallSign(), planet_star.getCallSign(), supply_depot_station->getCallSign(),
                 planet_secondus.getCallSign(), planet_secondus_moon.getCallSign());
  setCommsMessage(text);
  plot1 = &ZavareDuzaverod::longDistanceCargo;
  backToStation();
}

void ZavareDuzaverod::nervousAdministrators() {
  setCommsMessage(_(kContract, "I'm sure there will be one soon, but the administrators are nervously watching "
                               "enemies fly around. I suggest you make a good name for yourself and go kill those "
                               "enemies."));
  backToStation();
}

}  // namespace tarnholm
