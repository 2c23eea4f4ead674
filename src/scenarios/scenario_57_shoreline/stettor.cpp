// The sensor research: the crews bring three goods to a station so that Jing Stettor's new
// sensors can find an enemy base, and destroy that base.
#include "host/format.h"
#include "libs/mission_kit/random_picks.h"
#include "scenarios/scenario_57_shoreline/shoreline.h"

namespace tarnholm {

namespace {

constexpr Entity Shoreline::* kSensorBases[] = {&Shoreline::stationVactel, &Shoreline::stationArcher,
                                                &Shoreline::stationHollin, &Shoreline::stationCavor};
constexpr std::string_view kMinerals[] = {"dilithium", "cobalt", "tritanium"};
constexpr std::string_view kComponents[] = {"software", "optic", "robotic"};

}  // namespace

void Shoreline::chooseSensorBase() {
  if (sensorBase == Entity()) sensorBase = this->*pickFrom(*this, kSensorBases);
  sensorBaseName = stationCallSign(sensorBase);
  sensorBaseSector = sensorBase.getSectorName();
}

void Shoreline::chooseSensorParts() {
  if (!s1part) s1part = std::string(pickFrom(*this, kMinerals));
  if (!s2part) s2part = std::string(pickFrom(*this, kComponents));
  s3part = "sensor";
}

void Shoreline::stettorOrderMessage(double) {
  const std::string goods = *s1part + "\n" + *s2part + "\n" + *s3part + "\n";
  if (!sensorMessage) {
    const std::string wanted =
        _("goal-shipLog",
          "[Vaiken] Jing Stettor's research on advanced sensor technology produced a breakthrough. To facilitate "
          "rapid deployment, we need you to gather the following:\n") +
        goods;
    toAllPlayers(wanted + (easierLevel() ? format(_("goal-shipLog", "and take these items to station %s in sector %s"),
                                                  sensorBaseName, sensorBaseSector)
                                         : format(_("goal-shipLog", "and take these items to station %s"), sensorBaseName)));
    sensorMessage = "done";
  }
  secondaryOrders =
      easierLevel()
          ? format(_("orders-comms", "\nGather the following:\n%s\n%s\n%s\nand take to station %s in sector %s"), *s1part,
                   *s2part, *s3part, sensorBaseName, sensorBaseSector)
          : format(_("orders-comms", "\nGather the following:\n%s\n%s\n%s\nand take to station %s"), *s1part, *s2part,
                   *s3part, sensorBaseName);
  plotR = &Shoreline::stettorStation;
}

void Shoreline::stettorStation(double) {
  if (!sensorBase.isValid()) {
    endMission(&Shoreline::plotR, stettorMission, "Req Stettor");
    return;
  }
  for (const Entity p : slotShips(*this, kSlots)) {
    if (!p.isDocked(sensorBase) || fieldsOf(p).stettor != "provided") continue;
    if (stettorTarget.isValid()) {
      secondaryOrders = format(_("orders-comms", "\nDestroy enemy base in sector %s"), stettorTarget.getSectorName());
    }
    plotR = &Shoreline::stettorEnemyBase;
    return;
  }
}

void Shoreline::stettorEnemyBase(double) {
  if (!stettorTarget.isValid()) winRequiredMission(stettorMission, stettorRep, 80 - 5 * difficulty, "Req Stettor");
}

}  // namespace tarnholm
