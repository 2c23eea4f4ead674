// What CPU ships say: a friendly ship takes orders that keep to the treaty, a neutral one
// greets, an enemy does not answer.
#include "host/format.h"
#include "libs/comms_data.h"
#include "libs/mission_kit/random_picks.h"
#include "scenarios/scenario_59_border/border_war.h"

namespace tarnholm {

using namespace border;

void BorderWar::commsShip(Entity ship, Entity target) {
  // A reply on the page of a ship destroyed meanwhile finds nobody to answer, and the window closes.
  if (!target.isValid()) return;
  ShipFields& fields = *target.getOrCreate<ShipFields>();
  if (!fields.goods_given) {
    fields.goods_given = true;
    const std::string good = std::string(*tableSelectRandom(*this, border::commonGoods()));
    const int quantity = irandom(1, 3);
    const int cost = irandom(20, 80);
    target.getOrCreate<CommsData>()->goods[good] = {quantity, static_cast<double>(cost)};
  }
  if (target.isFriendly(ship)) {
    friendlyComms(ship, target);
  } else if (!target.isEnemy(ship)) {
    setCommsMessage(_("ship-comms", "Greetings. We keep to ourselves; safe travels."));
  }
}

void BorderWar::friendlyComms(Entity ship, Entity target) {
  setCommsMessage(format(_("shipAssist-comms", "%s here. What do you need?"), target.getCallSign()));
  for (int n = 1; n <= ship.getWaypointCount(); ++n) {
    addCommsReply(format(_("shipAssist-comms", "Defend waypoint %i"), ship.getWaypointID(n)), [this, n](Entity s,
                                                                                                        Entity t) {
      const Vec2 at = s.getWaypoint(n);
      if (treaty && outOfBounds(at)) {
        setCommsMessage(_("shipAssist-comms",
                          "The treaty keeps us out of the neutral border zones and Radadir space. We "
                          "will not go there."));
      } else {
        t.orderDefendLocation(at.x, at.y);
        setCommsMessage(format(_("shipAssist-comms", "We are heading to assist at waypoint %i"), s.getWaypointID(n)));
      }
      addCommsReply(_("Back"), [this](Entity hailer, Entity hailed) { commsShip(hailer, hailed); });
    });
  }
  addCommsReply(_("shipAssist-comms", "Report status"), [this](Entity, Entity t) {
    // A ship destroyed meanwhile gives no report, and the window closes.
    if (!t.isValid() || t.getHullMax() <= 0) return;
    setCommsMessage(format(_("shipAssist-comms", "Hull: %i%%"), static_cast<int>(t.getHull() / t.getHullMax() * 100)));
    addCommsReply(_("Back"), [this](Entity hailer, Entity hailed) { commsShip(hailer, hailed); });
  });
}

}  // namespace tarnholm
