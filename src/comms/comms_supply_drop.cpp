#include "comms/comms_supply_drop.h"

namespace tarnholm {

void CommsSupplyDrop::run() { commsShipMainMenu(comms_source(), comms_target()); }

bool CommsSupplyDrop::commsShipMainMenu(Entity player, Entity ship) {
  if (player.isFriendly(ship)) {
    setCommsMessage(_("commsShip", "Transporting goods."));
  } else if (player.isEnemy(ship)) {
    return false;
  } else {
    setCommsMessage(_("commsShip", "We have nothing for you.\nGood day."));
  }
  return true;
}

}  // namespace tarnholm

TARNHOLM_COMMS_SCRIPT(CommsSupplyDrop)
