// The side missions' talks with people on the mission stations: each offered only while its step
// holds its plot slot, at its station and, for most, within reach; completing one changes the
// ship, the mission state the steps watch, and the count of milestones.
#include "host/format.h"
#include "libs/mission_kit/random_picks.h"
#include "libs/utils.h"
#include "scenarios/scenario_56_carrierTurret/carrier_fighters.h"

namespace tarnholm {

namespace {

constexpr std::string_view kUpgrade = "upgrade-comms";
constexpr std::string_view kIntelligence = "intelligence-comms";

// How near a ship must be for each talk.
constexpr double kTractorReach = 2000;
constexpr double kTubeReach = 1500;
constexpr double kBeamReach = 1500;
constexpr double kSpinUpgradeReach = 2000;

// What the scientist takes for her research, in the order she names it.
constexpr std::string_view kCompensations[] = {"gold", "platinum", "luxury"};

bool carries(Entity ship, std::string_view good) {
  const auto& goods = CarrierFighters::fieldsOf(ship).goods;
  const auto held = goods.find(good);
  return held != goods.end() && held->second >= 1;
}

// One unit of the good leaves the ship and frees its slot.
void handOver(Entity ship, std::string_view good) {
  CarrierFighters::PlayerFields& fields = CarrierFighters::fieldsOf(ship);
  --fields.goods.find(good)->second;
  fields.cargo = fields.cargo.value_or(0) + 1;
}

bool within(Entity ship, Entity station, double reach) { return distance(ship, station) < reach; }

}  // namespace

// The talks in the order the menus offer them.
struct CarrierFighters::MissionConversation {
  bool (CarrierFighters::*offered)(Entity ship, Entity station) const;
  void (CarrierFighters::*talk)(Entity ship, Entity station);
};

namespace {

constexpr CarrierFighters::MissionConversation kConversations[] = {
    {&CarrierFighters::tractorEquipmentOffered, &CarrierFighters::tractorEquipmentTalk},
    {&CarrierFighters::extraTubeOffered, &CarrierFighters::extraTubeTalk},
    {&CarrierFighters::beamDamageOffered, &CarrierFighters::beamDamageTalk},
    {&CarrierFighters::spinScientistOffered, &CarrierFighters::spinScientistTalk},
    {&CarrierFighters::informantOffered, &CarrierFighters::informantTalk},
    {&CarrierFighters::spinUpgradeOffered, &CarrierFighters::spinUpgradeTalk},
};

}  // namespace

void CarrierFighters::missionConversations(Entity comms_source, Entity comms_target) {
  for (const MissionConversation& c : kConversations) {
    if ((this->*c.offered)(comms_source, comms_target)) (this->*c.talk)(comms_source, comms_target);
  }
}

void CarrierFighters::backToStation() {
  addCommsReply("Back", [this](Entity source, Entity target) { commsStation(source, target); });
}

// ---- the tractor equipment ----------------------------------------------------------------------

bool CarrierFighters::tractorEquipmentOffered(Entity ship, Entity station) const {
  return plot3name == "awaitingTractor" && station == tractorStation && ship == playerCarrier &&
         within(ship, station, kTractorReach);
}

void CarrierFighters::tractorEquipmentTalk(Entity, Entity) {
  addCommsReply(_(kUpgrade, "Install tractor equipment"), [this](Entity ship, Entity) {
    const std::string aboard = ship.getCallSign();
    constexpr std::string_view kAboard =
        "The tractor equipment has been transported aboard %s. You need to make the final connections for full "
        "installation";
    if (ship.hasPlayerAtPosition("Engineering")) {
      ship.addCustomMessage("Engineering", "tractorIntegrationMsg", format(_("-msgEngineer", kAboard), aboard));
    }
    if (ship.hasPlayerAtPosition("Engineering+")) {
      ship.addCustomMessage("Engineering+", "tractorIntegrationMsgPlus", format(_("-msgEngineer+", kAboard), aboard));
    }
    ++mission_milestones;
    tractorIntegrationButton = "tractorIntegrationButton";
    tractorIntegrationButtonPlus = "tractorIntegrationButtonPlus";
    ship.addCustomButton("Engineering", *tractorIntegrationButton, _("-buttonEngineer", "Connect Tractor"),
                         [this] { connectTractor(); });
    ship.addCustomButton("Engineering+", *tractorIntegrationButtonPlus, _("-buttonEngineer+", "Connect Tractor"),
                         [this] { connectTractor(); });
    setCommsMessage(_(kUpgrade, "Tractor equipment transferred to engine room"));
  });
}

// ---- the extra missile tube ---------------------------------------------------------------------

bool CarrierFighters::extraTubeOffered(Entity ship, Entity station) const {
  return plot3name == "tubeOfficer" && station == addTubeStation && within(ship, station, kTubeReach);
}

void CarrierFighters::extraTubeTalk(Entity ship, Entity) {
  const std::string part = goodDesc(tubePart);
  if (!carries(ship, tubePart)) {
    addCommsReply(_(kUpgrade, "May I speak with Boris Eggleston?"), [this, part](Entity, Entity) {
      setCommsMessage(_(kUpgrade, "[Boris Eggleston]\nHello, what can I do for you?"));
      addCommsReply(_(kUpgrade, "Can you really add another weapons tube to our ship?"), [this, part](Entity, Entity) {
        setCommsMessage(format(_(kUpgrade, "Definitely. But I'll need %s before I can do it"), part));
        backToStation();
      });
    });
    return;
  }
  addCommsReply(format(_(kUpgrade, "Give %s to Boris Eggleston for additional tube"), part), [this](Entity source, Entity) {
    if (fieldsOf(source).tubeAdded) {
      setCommsMessage(_(kUpgrade, "You already have the extra tube"));
      return;
    }
    setCommsMessage(_(kUpgrade, "I can install it point to the front or to the rear. Which would you prefer?"));
    addCommsReply(_(kUpgrade, "Front"), [this](Entity fitted, Entity station) {
      if (!fitExtraTube(fitted, station)) return;
      setCommsMessage(_(kUpgrade, "You now have an additional homing torpedo tube pointing forward"));
    });
    addCommsReply(_(kUpgrade, "Rear"), [this](Entity fitted, Entity station) {
      if (!fitExtraTube(fitted, station)) return;
      fitted.setWeaponTubeDirection(fitted.getWeaponTubeCount() - 1, 180);
      setCommsMessage(_(kUpgrade, "You now have an additional homing torpedo tube pointing to the rear"));
    });
  });
}

bool CarrierFighters::fitExtraTube(Entity ship, Entity station) {
  // Chosen again from a stale page, or the part has left the ship since: the menu as it is now.
  if (fieldsOf(ship).tubeAdded || !carries(ship, tubePart)) {
    commsStation(ship, station);
    return false;
  }
  handOver(ship, tubePart);
  fieldsOf(ship).tubeAdded = true;
  const int tube = ship.getWeaponTubeCount();
  ship.setWeaponTubeCount(tube + 1).setWeaponTubeExclusiveFor(tube, "Homing");
  ship.setWeaponStorageMax("Homing", ship.getWeaponStorageMax("Homing") + 2);
  ship.setWeaponStorage("Homing", ship.getWeaponStorage("Homing") + 2);
  ++mission_milestones;
  fieldsOf(ship).tube_size = tubeSizes(ship);
  return true;
}

// ---- the beam damage upgrade --------------------------------------------------------------------

bool CarrierFighters::beamDamageOffered(Entity ship, Entity station) const {
  return plot3name == "beamPhysicist" && station == beamDamageStation && within(ship, station, kBeamReach);
}

void CarrierFighters::beamDamageTalk(Entity ship, Entity) {
  const std::string first = goodDesc(beamPart1);
  const std::string second = goodDesc(beamPart2);
  if (!carries(ship, beamPart1) || !carries(ship, beamPart2)) {
    addCommsReply(_(kUpgrade, "Talk to Frederico Booker"), [this, first, second](Entity source, Entity target) {
      setCommsMessage(format(_(kUpgrade, "[Frederico Booker]\nGreetings, %s. What brings you to %s to talk to me?"),
                             source.getCallSign(), target.getCallSign()));
      addCommsReply(_(kUpgrade, "Can you upgrade our beam weapons systems?"), [this, first, second](Entity, Entity) {
        setCommsMessage(format(
            _(kUpgrade,
              "[Frederico Booker]\nOh, you've heard about my research and the practical results? I can certainly "
              "upgrade the damage dealt by your beam weapons systems, but you'll need to provide me with %s and %s "
              "before I can complete the job"),
            first, second));
        backToStation();
      });
    });
    return;
  }
  addCommsReply(format(_(kUpgrade, "Give %s and %s to Frederico Booker for upgrade"), first, second),
                [this](Entity source, Entity target) { upgradeBeams(source, target); });
}

void CarrierFighters::upgradeBeams(Entity ship, Entity station) {
  if (fieldsOf(ship).beamDamageUpgrade) {
    setCommsMessage(_(kUpgrade, "You already have the upgrade"));
    return;
  }
  if (ship.getBeamWeaponRange(0) <= 0) {
    setCommsMessage(_(kUpgrade, "Your ship has no beam weapons to upgrade"));
    return;
  }
  // The parts have left the ship since the page was built: the menu as it is now.
  if (!carries(ship, beamPart1) || !carries(ship, beamPart2)) {
    commsStation(ship, station);
    return;
  }
  handOver(ship, beamPart1);
  handOver(ship, beamPart2);
  // The first mount, and each after it up to the first that reaches less than 1.
  for (int n = 0; n == 0 || ship.getBeamWeaponRange(n) >= 1; ++n) {
    ship.setBeamWeapon(n, ship.getBeamWeaponArc(n), ship.getBeamWeaponDirection(n), ship.getBeamWeaponRange(n),
                       ship.getBeamWeaponCycleTime(n), ship.getBeamWeaponDamage(n) * 1.5);
  }
  fieldsOf(ship).beamDamageUpgrade = true;
  ++mission_milestones;
  setCommsMessage(_(kUpgrade, "Your ship beam weapons now deal 50% more damage"));
}

// ---- the spin scientist -------------------------------------------------------------------------

bool CarrierFighters::spinScientistOffered(Entity, Entity station) const {
  return plot2name == "spinScientist" && station == spinScientistStation && !spinUpgradeAvailable;
}

void CarrierFighters::spinScientistTalk(Entity, Entity) {
  addCommsReply(_(kUpgrade, "Speak with Paulina Lindquist"), [this](Entity source, Entity) {
    setCommsMessage(format(_(kUpgrade, "Greetings, %s, what can I do for you?"), source.getCallSign()));
    addCommsReply(_(kUpgrade, "Do you want to apply your engine research?"),
                  [this](Entity ship, Entity) { spinResearchPage(ship); });
    backToStation();
  });
}

void CarrierFighters::spinResearchPage(Entity ship) {
  setCommsMessage(_(kUpgrade,
                    "Over the years, I've discovered that research does not pay very well. Do you have some kind of "
                    "compensation in mind? Gold, platinum or luxury would do nicely."));
  if (std::ranges::any_of(kCompensations, [ship](std::string_view good) { return carries(ship, good); })) {
    addCommsReply(_(kUpgrade, "Offer compensation from cargo aboard"), [this](Entity source, Entity) {
      std::vector<std::string_view> aboard;
      for (const std::string_view good : kCompensations) {
        if (carries(source, good)) aboard.push_back(good);
      }
      // The goods may have left the ship since the page was built, or the scientist been paid.
      const std::optional<std::string_view> gift = tableSelectRandom(*this, aboard);
      if (!gift || spinUpgradeAvailable) {
        spinResearchPage(source);
        return;
      }
      handOver(source, *gift);
      spinUpgradeAvailable = true;
      plot2reminder = _("orders-comms", "Get spin upgrade from friendly station for impulse");
      ++mission_milestones;
      setCommsMessage(format(_(kUpgrade,
                               "Thanks for the %s. I've transmitted instructions on conducting the upgrade. Any "
                               "friendly station can do the upgrade, but you'll need to provide impulse cargo for the "
                               "upgrade"),
                             goodDesc(*gift)));
    });
  }
  backToStation();
}

// ---- the informant ------------------------------------------------------------------------------

bool CarrierFighters::informantOffered(Entity, Entity station) const {
  return plot2name == "friendlyClue" && station == friendlyClueStation;
}

void CarrierFighters::informantTalk(Entity, Entity) {
  addCommsReply(_(kIntelligence, "Speak with Herbert Long"), [this](Entity source, Entity target) {
    setCommsMessage(format(_(kIntelligence, "Well, if it isn't the good ship, %s! What brings you to %s?"),
                           source.getCallSign(), target.getCallSign()));
    addCommsReply(_(kIntelligence, "Please share your enemy base information"),
                  [this](Entity, Entity station) { informantNewsPage(station); });
    backToStation();
  });
}

void CarrierFighters::informantNewsPage(Entity station) {
  const std::string here = station.getCallSign();
  setCommsMessage(format(_(kIntelligence,
                           "That's old news. Wouldn't you rather know about %s's leadership woes or the latest "
                           "readings on unique stellar phenomenae in the area?"),
                         here));
  addCommsReply(_(kIntelligence, "No, I just want to know about the enemy base"), [this, here](Entity, Entity) {
    setCommsMessage(format(_(kIntelligence, "Well, that's easy. The name of the base is %s. Enjoy your stay on %s!"),
                           targetEnemyStation.getCallSign(), here));
    backToStation();
  });
  addCommsReply(format(_(kIntelligence, "What is %s struggling with?"), here), [this, here](Entity, Entity) {
    setCommsMessage(
        format(_(kIntelligence, "There are so many requests for transfers, %s may be understaffed by next week."), here));
    backToStation();
  });
  addCommsReply(_(kIntelligence, "What kind of unique stellar phenomenae?"), [this](Entity, Entity) {
    const std::string target = targetEnemyStation.getCallSign();
    const std::string sector = targetEnemyStation.getSectorName();
    setCommsMessage(format(_(kIntelligence,
                             "While we were in %s spying on %s, we picked up readings in a nebula hinting at the "
                             "formation of a new star."),
                           sector, target));
    // A second hail may still show this page once the line has moved on.
    if (plot2name != "friendlyClue") return;
    primaryOrders = format(_("orders-comms", "Destroy enemy station %s in %s"), target, sector);
    ++mission_milestones;
    betweenPlot2fleet();
  });
  backToStation();
}

// ---- the spin upgrade ---------------------------------------------------------------------------

bool CarrierFighters::spinUpgradeOffered(Entity ship, Entity station) const {
  return spinUpgradeAvailable && ship.isFriendly(station) && within(ship, station, kSpinUpgradeReach) &&
         carries(ship, "impulse");
}

void CarrierFighters::spinUpgradeTalk(Entity, Entity) {
  addCommsReply(_(kUpgrade, "Upgrade ship maneuverability for impulse"), [this](Entity ship, Entity station) {
    PlayerFields& fields = fieldsOf(ship);
    if (fields.spinUpgrade) {
      setCommsMessage(_(kUpgrade, "You already have the upgrade"));
    } else if (!carries(ship, "impulse")) {
      // The impulse has left the ship since the page was built: the menu as it is now.
      commsStation(ship, station);
      return;
    } else {
      fields.spinUpgrade = true;
      handOver(ship, "impulse");
      ship.setRotationMaxSpeed(ship.getRotationMaxSpeed() * 1.5);
      ++mission_milestones;
      setCommsMessage(_(kUpgrade, "Maneuverability upgraded by 50%"));
    }
    backToStation();
  });
}

}  // namespace tarnholm
