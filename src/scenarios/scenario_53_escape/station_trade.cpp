// Goods at a docked station: buying, selling and trading, and jettisoning cargo.
#include "libs/mission_kit/station_market.h"
#include "scenarios/scenario_53_escape/escape.h"
#include "scenarios/scenario_53_escape/records.h"

namespace tarnholm {

using namespace escape;

bool Escape::takeGood(Entity ship, std::string_view good) {
  CrewShipFields& crew = crewOf(ship);
  const auto it = crew.goods.find(good);
  if (it == crew.goods.end() || it->second < 1) return false;
  --it->second;
  ++crew.cargo;
  return true;
}

StationMarketDef Escape::marketDef(CommsEntry back) {
  return {.hold = [](Entity ship) {
            CrewShipFields& crew = crewOf(ship);
            return MarketHold{crew.goods, crew.cargo};
          },
          .back = [this, back] { addBackReply(back); },
          .jettison_shows_space = true};
}

void Escape::tradePage(Entity ship, Entity station) {
  stationMarketPage(*this, ship, station, marketDef(&Escape::commsStation));
}

void Escape::jettisonPage(Entity ship, CommsEntry back) { jettisonCargoPage(*this, ship, marketDef(back)); }

}  // namespace tarnholm
