#include "comms/standard_scripts.h"

#include <memory>

#include "comms/border_defend_station.h"
#include "comms/comms_ship.h"
#include "comms/comms_station.h"
#include "comms/comms_supply_drop.h"
#include "comms/supply_drop.h"
#include "comms/util_random_transports.h"
#include "host/scripts.h"

namespace tarnholm {

namespace {

template <class S>
std::unique_ptr<S> make(Host& host) {
  return std::make_unique<S>(host);
}

}  // namespace

void registerStandardScripts(ScriptRegistry& registry) {
  registry.registerCommsScript("comms_station", make<CommsStation>);
  registry.registerCommsScript("comms_ship", make<CommsShip>);
  registry.registerCommsScript("comms_supply_drop", make<CommsSupplyDrop>);
  registry.registerScript("supply_drop", make<SupplyDropScript>);
  registry.registerScript("border_defend_station", make<BorderDefendStation>);
  registry.registerScript("util_random_transports", make<RandomTransports>);
}

}  // namespace tarnholm
