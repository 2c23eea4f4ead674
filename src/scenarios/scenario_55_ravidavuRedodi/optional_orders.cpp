// The optional orders: each side plot's reminder, an upgrade's told as far as the home station
// has told where it is had.
#include "host/format.h"
#include "scenarios/scenario_55_ravidavuRedodi/ravidavu_redodi.h"

namespace tarnholm {

namespace {

constexpr std::string_view kHeading = "\nOptional:\n";

}  // namespace

void RavidavuRedodi::setOptionalOrders() {
  optionalOrders.clear();
  if (plot2reminder) {
    const std::string base = spinBase.getCallSign();
    const std::string base_sector = spinBase.getSectorName();
    const std::string source = spinGoodBase.getCallSign();
    if (*plot2reminder != _("upgradeOrders-comms", "Get ship maneuver upgrade") || spinReveal == 0) {
      optionalOrders = _("upgradeOrders-comms", kHeading) + *plot2reminder;
    } else if (spinReveal == 1) {
      optionalOrders =
          format(_("upgradeOrders-comms", "\nOptional:\nGet ship maneuver upgrade from %s for %s"), base, spinGood);
    } else if (spinReveal == 2) {
      optionalOrders = format(_("upgradeOrders-comms", "\nOptional:\nGet ship maneuver upgrade from %s in sector %s for %s"),
                              base, base_sector, spinGood);
    } else if (spinReveal == 3) {
      optionalOrders = format(_("upgradeOrders-comms",
                                "\nOptional:\nGet ship maneuver upgrade from %s in sector %s for %s.\n    You might "
                                "find %s at %s"),
                              base, base_sector, spinGood, spinGood, source);
    } else {
      optionalOrders = format(_("upgradeOrders-comms",
                                "\nOptional:\nGet ship maneuver upgrade from %s in sector %s for %s.\n    You might "
                                "find %s at %s in sector %s"),
                              base, base_sector, spinGood, spinGood, source, spinGoodBase.getSectorName());
    }
  }
  if (!plot4reminder) return;
  optionalOrders += optionalOrders.empty() ? _("upgradeOrders-comms", kHeading) : std::string("\n");
  const std::string& reminder = *plot4reminder;
  const std::string home = homeStation.getCallSign();
  if (reminder == format(_("upgradeOrders-comms", "Upgrade %s to rotate"), home) && rotateReveal > 0) {
    const std::string base = rotateBase.getCallSign();
    const std::string source = rotateGoodBase.getCallSign();
    if (rotateReveal == 1) {
      optionalOrders += format(_("upgradeOrders-comms", "Upgrade %s to auto-rotate by taking %s to %s"), home,
                               rotateGood, base);
    } else if (rotateReveal == 2) {
      optionalOrders += format(_("upgradeOrders-comms", "Upgrade %s to auto-rotate by taking %s to %s in %s"), home,
                               rotateGood, base, rotateBase.getSectorName());
    } else if (rotateReveal == 3) {
      optionalOrders += format(_("upgradeOrders-comms", "Upgrade %s to auto-rotate by taking %s to %s in %s.\n    %s may have %s"),
                               home, rotateGood, base, rotateBase.getSectorName(), source, rotateGood);
    } else {
      optionalOrders +=
          format(_("upgradeOrders-comms", "Upgrade %s to auto-rotate by taking %s to %s in %s.\n    %s in %s may have %s"),
                 home, rotateGood, base, rotateBase.getSectorName(), source, rotateGoodBase.getSectorName(), rotateGood);
    }
  } else if (reminder == _("upgradeOrders-comms", "Get beam cycle time upgrade") && beamTimeReveal > 0) {
    const std::string base = beamTimeBase.getCallSign();
    const std::string source = beamTimeGoodBase.getCallSign();
    if (beamTimeReveal == 1) {
      optionalOrders += format(_("upgradeOrders-comms", "Get beam cycle time upgrade from %s for %s"), base, beamTimeGood);
    } else if (beamTimeReveal == 2) {
      optionalOrders += format(_("upgradeOrders-comms", "Get beam cycle time upgrade from %s in %s for %s"), base,
                               beamTimeBase.getSectorName(), beamTimeGood);
    } else if (beamTimeReveal == 3) {
      optionalOrders += format(_("upgradeOrders-comms", "Get beam cycle time upgrade from %s in %s for %s\n    You might find %s at %s"),
                               base, beamTimeBase.getSectorName(), beamTimeGood, beamTimeGood, source);
    } else {
      optionalOrders += format(_("upgradeOrders-comms",
                                 "Get beam cycle time upgrade from %s in %s for %s\n    You might find %s at %s in %s"),
                               base, beamTimeBase.getSectorName(), beamTimeGood, beamTimeGood, source,
                               beamTimeGoodBase.getSectorName());
    }
  } else if (reminder == _("upgradeOrders-comms", "Get hull upgrade") && hullReveal > 0) {
    const std::string base = hullBase.getCallSign();
    const std::string source = hullGoodBase.getCallSign();
    if (hullReveal == 1) {
      optionalOrders += format(_("upgradeOrders-comms", "Get %s to upgrade hull for %s"), base, hullGood);
    } else if (hullReveal == 2) {
      optionalOrders +=
          format(_("upgradeOrders-comms", "Get %s in %s to upgrade hull for %s"), base, hullBase.getSectorName(), hullGood);
    } else if (hullReveal == 3) {
      optionalOrders += format(_("upgradeOrders-comms", "Get %s in %s to upgrade hull for %s\n    %s might have %s"), base,
                               hullBase.getSectorName(), hullGood, source, hullGood);
    } else {
      optionalOrders += format(_("upgradeOrders-comms", "Get %s in %s to upgrade hull for %s\n    %s in %s might have %s"),
                               base, hullBase.getSectorName(), hullGood, source, hullGoodBase.getSectorName(), hullGood);
    }
  } else {
    optionalOrders += reminder;
  }
}

}  // namespace tarnholm
