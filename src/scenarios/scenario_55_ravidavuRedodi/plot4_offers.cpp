// What plot 4 adds to the docked menu: the home station's answers on where the rotation, beam
// cycle time and hull upgrades are had, the upgrades themselves at the stations chosen, and the
// gift for the shield expert's former partner.
#include <algorithm>

#include "host/format.h"
#include "libs/mission_kit/random_picks.h"
#include "scenarios/scenario_55_ravidavuRedodi/ravidavu_redodi.h"

namespace tarnholm {

using namespace ravidavu;

namespace {

constexpr double kBeamCycleFactor = 0.8;
constexpr double kHullFactor = 1.2;
constexpr std::string_view kGiftMinerals[] = {"gold", "platinum", "dilithium", "tritanium", "cobalt"};

bool stillThere(Entity comms_source, Entity comms_target) { return comms_source.isValid() && comms_target.isValid(); }

}  // namespace

void RavidavuRedodi::revealPage(const RevealPage& page) {
  *page.reveal = std::max(*page.reveal, 1);
  setCommsMessage(page.answer);
  // Each answer raises the level to its own; the source's answer may ask one question further.
  const auto answer = [this, reveal = page.reveal](const RevealQuestion& question,
                                                   const std::optional<RevealQuestion>& further) {
    addCommsReply(question.caption, [this, reveal, question, further] {
      *reveal = std::max(*reveal, question.level);
      setCommsMessage(question.answer);
      if (further && further->offered) {
        addCommsReply(further->caption, [this, reveal, next = *further] {
          *reveal = std::max(*reveal, next.level);
          setCommsMessage(next.answer);
          addBackToStation();
        });
      }
      addBackToStation();
    });
  };
  if (page.where_base.offered) answer(page.where_base, std::nullopt);
  if (page.where_good.offered) answer(page.where_good, page.where_good_base);
  addBackToStation();
}

void RavidavuRedodi::homeStationBeamTimeUpgrade(Entity, Entity) {
  addCommsReply(_("upgrade-comms", "You mentioned a beam weapon cycle time upgrade..."), [this] {
    const std::string base = beamTimeBase.getCallSign();
    const std::string source = beamTimeGoodBase.getCallSign();
    revealPage({
        .reveal = &beamTimeReveal,
        .answer = format(_("upgrade-comms", "Station %s can do that for %s"), base, beamTimeGood),
        .where_base = {format(_("upgrade-comms", "I've never heard of %s. Where is %s?"), base, base), 2,
                       format(_("upgrade-comms", "You haven't? I'm surprised. %s is in %s"), base,
                              beamTimeBase.getSectorName())},
        .where_good = {format(_("upgrade-comms", "Can you direct me to a station with %s?"), beamTimeGood), 3,
                       format(_("upgrade-comms",
                                "%s has %s *and* they have the best indigenous Radadir honey you've ever tasted"),
                              source, beamTimeGood)},
        .where_good_base = {format(_("upgrade-comms", "Sounds tasty. Where is %s?"), source), 4,
                            format(_("upgrade-comms", "It's in %s"), beamTimeGoodBase.getSectorName()),
                            difficulty() < 2},
    });
  });
}

void RavidavuRedodi::homeStationRotateUpgrade(Entity, Entity) {
  addCommsReply(_("upgrade-comms", "Where's that station rotation upgrade information?"), [this] {
    const std::string base = rotateBase.getCallSign();
    const std::string source = rotateGoodBase.getCallSign();
    revealPage({
        .reveal = &rotateReveal,
        .answer = format(_("upgrade-comms", "station %s has the technical knowledge but lacks the %s"), base,
                         rotateGood),
        .where_base = {format(_("upgrade-comms", "Where is station %s?"), base), 2,
                       format(_("upgrade-comms", "%s is in %s"), base, rotateBase.getSectorName())},
        .where_good = {format(_("upgrade-comms", "Where could I get %s?"), rotateGood), 3,
                       format(_("upgrade-comms", "%s should have %s"), source, rotateGood), difficulty() < 2},
        .where_good_base = {format(_("upgrade-comms", "Do you know where %s is located?"), source), 4,
                            format(_("upgrade-comms", "Yes, it's in %s"), rotateGoodBase.getSectorName()),
                            difficulty() < 1},
    });
  });
}

void RavidavuRedodi::homeStationHullUpgrade(Entity, Entity) {
  addCommsReply(_("upgrade-comms", "Remember, you promised some ship hull upgrade information?"), [this] {
    const std::string base = hullBase.getCallSign();
    const std::string source = hullGoodBase.getCallSign();
    revealPage({
        .reveal = &hullReveal,
        .answer = format(_("upgrade-comms", "Oh yes, %s can upgrade your hull, but they want %s to do the job"), base,
                         hullGood),
        .where_base = {format(_("upgrade-comms", "So, where is %s?"), base), 2,
                       format(_("upgrade-comms", "%s is in sector %s"), base, hullBase.getSectorName())},
        .where_good = {format(_("upgrade-comms", "Where could I find some %s?"), hullGood), 3,
                       format(_("upgrade-comms", "I think %s may have some"), source)},
        .where_good_base = {format(_("upgrade-comms", "And just where is %s?"), source), 4,
                            format(_("upgrade-comms", "If you must know, %s is in sector %s"), source,
                                   hullGoodBase.getSectorName()),
                            difficulty() < 2},
    });
  });
}

void RavidavuRedodi::beamTimeStation(Entity comms_source, Entity) {
  if (!beamTimeUpgradeAvailable || fieldsOf(comms_source).beamTimeUpgrade) return;
  addCommsReply(_("upgrade-comms", "Upgrade beam cycle time"), [this](Entity source, Entity target) {
    if (!stillThere(source, target) || fieldsOf(source).beamTimeUpgrade) return;
    if (source.getBeamWeaponRange(0) < 1) {
      setCommsMessage(_("upgrade-comms", "Your ship type does not support a beam weapon upgrade."));
      return;
    }
    if (!holds(source, beamTimeGood)) {
      setCommsMessage(
          format(_("upgrade-comms", "We require %s before we can upgrade your beam weapons"), beamTimeGood));
      return;
    }
    fieldsOf(source).beamTimeUpgrade = true;
    handOver(source, beamTimeGood);
    for (int i = 0; source.getBeamWeaponRange(i) >= 1; ++i) {
      source.setBeamWeapon(i, source.getBeamWeaponArc(i), source.getBeamWeaponDirection(i),
                           source.getBeamWeaponRange(i), source.getBeamWeaponCycleTime(i) * kBeamCycleFactor,
                           source.getBeamWeaponDamage(i));
    }
    setCommsMessage(_("upgrade-comms", "Beam cycle time reduced by 20%"));
  });
}

void RavidavuRedodi::rotateStation(Entity, Entity) {
  if (!rotateUpgradeAvailable || homeStationRotationEnabled) return;
  addCommsReply(format(_("upgrade-comms", "Upgrade %s to auto-rotate"), homeStation.getCallSign()),
                [this](Entity source, Entity target) {
                  if (!stillThere(source, target) || homeStationRotationEnabled) return;
                  if (!holds(source, rotateGood)) {
                    setCommsMessage(format(_("upgrade-comms", "You need to bring some %s for the upgrade"), rotateGood));
                  } else {
                    homeStationRotationEnabled = true;
                    handOver(source, rotateGood);
                    setCommsMessage(format(_("upgrade-comms",
                                             "%s was just what we needed. The technical details have been "
                                             "transmitted to %s. The auto-rotation has begun"),
                                           rotateGood, homeStation.getCallSign()));
                    plot4reminder.reset();
                  }
                  addBackToStation();
                });
}

void RavidavuRedodi::hullStation(Entity comms_source, Entity) {
  if (!hullUpgradeAvailable || fieldsOf(comms_source).hullUpgrade) return;
  addCommsReply(_("upgrade-comms", "Upgrade hull damage capacity"), [this](Entity source, Entity target) {
    if (!stillThere(source, target) || fieldsOf(source).hullUpgrade) return;
    if (!holds(source, hullGood)) {
      setCommsMessage(format(_("upgrade-comms", "We won't upgrade your hull until we have %s"), hullGood));
    } else {
      fieldsOf(source).hullUpgrade = true;
      handOver(source, hullGood);
      source.setHullMax(source.getHullMax() * kHullFactor);
      setCommsMessage(_("upgrade-comms", "Upgraded hull capacity for damage by 20%"));
    }
    addBackToStation();
  });
}

void RavidavuRedodi::shieldExpertBase(Entity, Entity) {
  if (plot4 != &RavidavuRedodi::giftForBeau) return;
  addCommsReply(_("Maria-comms", "Offer gift on behalf of Maria Shrivner"), [this](Entity source, Entity target) {
    if (!stillThere(source, target) || plot4 != &RavidavuRedodi::giftForBeau) return;
    std::vector<std::string> held;
    for (const std::string_view mineral : kGiftMinerals) {
      if (holds(source, std::string(mineral))) held.emplace_back(mineral);
    }
    if (held.empty()) {
      setCommsMessage(_("Maria-comms", "I know this couple (or former couple). Only gold, platinum, dilithium, "
                                       "tritanium or cobolt will work as a gift"));
    } else {
      beauGift = true;
      handOver(source, pickFrom(*this, held));
      setCommsMessage(_("Maria-comms", "Thanks. He's impressed with the gift to such a degree that he's speechless"));
    }
    addBackToStation();
  });
}

}  // namespace tarnholm
