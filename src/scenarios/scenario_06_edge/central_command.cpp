#include <cmath>
#include <string>

#include "api/script.h"
#include "comms/supply_drop.h"
#include "host/format.h"
#include "scenarios/scenario_06_edge/edge_of_space.h"

namespace tarnholm {

namespace {

constexpr std::string_view kStationComms = "station-comms";
constexpr std::string_view kAssist = "stationAssist-comms";
constexpr std::string_view kNeedRep = "needRep-comms";
constexpr std::string_view kAmmo = "ammo-comms";

constexpr double kSupplyDropPrice = 100;
constexpr double kBackupPrice = 150;
constexpr std::string_view kNeedWaypoint = "You need to set a waypoint before you can request backup.";
constexpr std::string_view kStayDocked = "You need to stay docked for that action.";
constexpr std::string_view kNotEnoughReputation = "Not enough reputation.";

enum class SectorOf { None, Scope, Corvane, ReferenceNebula };

struct Orders {
  std::string_view context;
  std::string_view text;
  SectorOf sector;
};

// The orders of states 1 to 10.
constexpr Orders kOrders[] = {
    {"centralcommand-comms",
     "The E.O.S. scope is in sector %s, right on the edge of Radadir territory.\n\nBe careful out there.",
     SectorOf::Scope},
    {"centralcommandOrders-comms", "Return to Central Command with your report on the malfunction.", SectorOf::None},
    {"centralcommandOrders-comms",
     "The Devudored science station Corvane is in sector %s. Lay in a course bearing 356 from Central Command and "
     "deliver the E.O.S. scope data there.",
     SectorOf::Corvane},
    {"centralcommandOrders-comms",
     "Save Corvane station! They're under attack in sector %s, and we need them to analyze that data!",
     SectorOf::Corvane},
    {"centralcommandOrders-comms", "Dock with Corvane station in sector %s and deliver the E.O.S. scope data.",
     SectorOf::Corvane},
    {"centralcommandOrders-comms",
     "Radadir ships are attacking the E.O.S. scope directly! Get there as quickly as you can and help defend it.\n\n"
     "If you need more assistance, request it from Midspace Support.",
     SectorOf::None},
    {"centralcommandOrders-comms", "We've declared war on the Radadir. Retaliate on their defenseless Endline station!",
     SectorOf::None},
    {"centralcommandOrders-comms", "Destroy the remaining Radadir ships threatening our E.O.S. scope!", SectorOf::None},
    {"centralcommandOrders-comms", "Dock at the E.O.S. scope to be refitted for wartime, and standby for orders.",
     SectorOf::None},
    {"centralcommandOrders-comms",
     "We believe the Radadir super-nebula hides a wormhole that they will use in an attack on human space. There is "
     "an entrance into the nebula in sector %s; beware of traps.",
     SectorOf::ReferenceNebula},
};

}  // namespace

/// A restock reply: the stock is filled to `share` of the capacity (rounded down: stocks are whole
/// missiles) at `price` points per missile missing.
struct EdgeOfSpace::Restock {
  std::string_view caption;
  std::string_view missile;
  double price;
  double share;
  std::string_view full_text;
  std::string_view restocked_text;
};

namespace {

constexpr EdgeOfSpace::Restock kFriendlyRestocks[] = {
    {"Do you have spare homing missiles for us? (2rep each)", "Homing", 2, 1.0,
     "Sorry, sir, but you are fully stocked with homing missiles.", "We have refilled your missile supply."},
    {"Please re-stock our mines. (2rep each)", "Mine", 2, 1.0,
     "Captain, your ship is already fully stocked with mines.", "These mines are yours."},
    {"Can you supply us with some nukes? (15rep each)", "Nuke", 15, 1.0,
     "All nukes are charged and primed for destruction.", "You are fully loaded and ready to explode things."},
    {"Please re-stock our EMP missiles. (10rep each)", "EMP", 10, 1.0, "All storage for EMP missiles is filled, sir.",
     "Recalibrated the electronics and fitted you with all the EMP missiles you can carry."},
};

constexpr EdgeOfSpace::Restock kNeutralRestocks[] = {
    {"Do you have spare homing missiles for us? (5rep each)", "Homing", 5, 0.5,
     "You seem to have more than enough missiles.",
     "We generously resupplied you with some free homing missiles.\n\nPut them to good use."},
    {"Please re-stock our mines. (5rep each)", "Mine", 5, 1.0, "You are fully stocked with mines.",
     "Here, have some mines. Mines are good defensive weapons."},
};

struct Refusal {
  std::string_view caption;
  std::string_view answer;
};

constexpr Refusal kNeutralRefusals[] = {
    {"Can you supply us with some nukes?", "We do not deal in weapons of mass destruction."},
    {"Please re-stock our EMP missiles.", "We do not deal in weapons of mass disruption."},
};

Vec2 positionOf(Entity e) { return e.getPosition().value_or(Vec2{}); }

}  // namespace

void EdgeOfSpace::commsCentralCommandStation(Entity ship, Entity station) {
  if (ship.isEnemy(station)) return;
  if (ship.isFriendly(station)) {
    friendlyPage(ship, station);
  } else {
    neutralPage(ship, station);
  }
}

void EdgeOfSpace::friendlyPage(Entity ship, Entity station) {
  const bool docked = ship.isDocked(station);
  if (station.getCallSign() == _("callsign-station", "Central Command") && !docked) {
    const auto* field = station.get<EdgeMissionField>();
    if (field && ordersPage(field->mission_state)) return;
  }
  if (station.areEnemiesInRange(5000)) {
    setCommsMessage(_(kStationComms, "We are under attack! No time for chatting!"));
    return;
  }
  if (!docked) {
    setCommsMessage(_(kStationComms, "Good day, officer.\n\nIf you need supplies, please dock with us first."));
    addCommsReply(_(kAssist, "Can you send a supply drop? (100rep)"), [this](Entity s, Entity) {
      waypointMenu(s, _(kAssist, "Where do we need to drop off your supplies?"), &EdgeOfSpace::sendSupplyDrop);
    });
    addCommsReply(_(kAssist, "Please send backup! (150rep)"), [this](Entity s, Entity) {
      waypointMenu(s, _(kAssist, "Where does the backup need to go?"), &EdgeOfSpace::sendBackup);
    });
    return;
  }
  setCommsMessage(_(kStationComms, "Good day, officer.\n\nWhat can we do for you today?"));
  for (const Restock& offer : kFriendlyRestocks) {
    addCommsReply(_(kAmmo, offer.caption), [this, &offer](Entity s, Entity t) { restock(s, t, offer); });
  }
}

void EdgeOfSpace::neutralPage(Entity ship, Entity station) {
  if (!ship.isDocked(station)) {
    setCommsMessage(_(kStationComms, "Greetings, sir.\n\nIf you want to do business, please dock with us first."));
    return;
  }
  setCommsMessage(_(kStationComms, "Welcome to our lovely station."));
  for (const Restock& offer : kNeutralRestocks) {
    addCommsReply(_(kAmmo, offer.caption), [this, &offer](Entity s, Entity t) { restock(s, t, offer); });
  }
  for (const Refusal& refusal : kNeutralRefusals) {
    addCommsReply(_(kAmmo, refusal.caption), [this, &refusal] {
      setCommsMessage(_(kAmmo, refusal.answer));
      addBackReply();
    });
  }
}

bool EdgeOfSpace::ordersPage(int state) {
  if (state < 1 || state > static_cast<int>(std::size(kOrders))) return false;
  const Orders& orders = kOrders[state - 1];
  const std::string text = _(orders.context, orders.text);
  switch (orders.sector) {
    case SectorOf::None: setCommsMessage(text); break;
    case SectorOf::Scope: setCommsMessage(format(text, EOS_Station.getSectorName())); break;
    case SectorOf::Corvane: setCommsMessage(format(text, Science_Corvane.getSectorName())); break;
    case SectorOf::ReferenceNebula: {
      // Should the GM remove the nebula, the entrance is still where it stood.
      const Vec2 at = reference_nebula.getPosition().value_or(kReferenceNebulaPosition);
      setCommsMessage(format(text, getSectorName(at.x, at.y)));
      break;
    }
  }
  return true;
}

void EdgeOfSpace::waypointMenu(Entity ship, std::string_view prompt, WaypointAction action) {
  const int count = ship.getWaypointCount();
  if (count < 1) {
    setCommsMessage(_(kAssist, kNeedWaypoint));
  } else {
    setCommsMessage(prompt);
    for (int n = 1; n <= count; ++n) {
      addCommsReply(format(_(kAssist, "WP %d"), ship.getWaypointID(n)), [this, action, n](Entity s, Entity t) {
        if (!t.isValid()) return;  // nothing to send from a station that is gone: the window closes
        (this->*action)(s, t, n);
        addBackReply();
      });
    }
  }
  addBackReply();
}

void EdgeOfSpace::sendSupplyDrop(Entity ship, Entity station, int waypoint) {
  if (!ship.takeReputationPoints(kSupplyDropPrice)) {
    setCommsMessage(_(kNeedRep, kNotEnoughReputation));
    return;
  }
  dispatchSupplyShip(*this, positionOf(station), ship.getWaypoint(waypoint), station.getFactionId().value_or(Entity()));
  setCommsMessage(format(_(kAssist, "We have dispatched a supply ship toward WP %d"), ship.getWaypointID(waypoint)));
}

void EdgeOfSpace::sendBackup(Entity ship, Entity station, int waypoint) {
  if (!ship.takeReputationPoints(kBackupPrice)) {
    setCommsMessage(_(kNeedRep, "Not enough rep!"));
    return;
  }
  const Vec2 from = positionOf(station);
  const Vec2 to = ship.getWaypoint(waypoint);
  const Entity backup = CpuShip()
                            .setFactionId(station.getFactionId().value_or(Entity()))
                            .setPosition(from.x, from.y)
                            .setTemplate("Adder MK5")
                            .setScanned(true)
                            .orderDefendLocation(to.x, to.y);
  setCommsMessage(format(_(kAssist, "We have dispatched %s to assist at WP %d."), backup.getCallSign(),
                         ship.getWaypointID(waypoint)));
}

void EdgeOfSpace::restock(Entity ship, Entity station, const Restock& offer) {
  if (!ship.isDocked(station)) {
    setCommsMessage(_(kStationComms, kStayDocked));
    return;
  }
  const int stock = ship.getWeaponStorage(offer.missile);
  const int target = static_cast<int>(std::floor(ship.getWeaponStorageMax(offer.missile) * offer.share));
  if (stock >= target) {
    setCommsMessage(_(kAmmo, offer.full_text));
    addBackReply();
    return;
  }
  if (!ship.takeReputationPoints(offer.price * (target - stock))) {
    setCommsMessage(_(kNeedRep, kNotEnoughReputation));
    return;
  }
  ship.setWeaponStorage(offer.missile, target);
  setCommsMessage(_(kAmmo, offer.restocked_text));
  addBackReply();
}

void EdgeOfSpace::addBackReply() {
  addCommsReply(_("Back"), [this] { ScriptRegistry::of(host()).runCommsScript(host(), "comms_station"); });
}

}  // namespace tarnholm
