// The docked services: missile restock, the shipyard's maintenance bay and the cartography office.
#include <cmath>

#include "host/format.h"
#include "libs/mission_kit/ordnance_restock.h"
#include "libs/mission_kit/random_picks.h"
#include "libs/mission_kit/station_terms.h"
#include "libs/utils.h"
#include "scenarios/scenario_54_patrol/patrol_duty.h"

namespace tarnholm {

namespace {

/// A single-part upgrade of the maintenance bay: its texts, the goods its part is drawn from, and
/// the sound played the first time in the game.
struct BayUpgrade {
  std::string_view reply;
  std::array<std::string_view, 5> parts;
  bool needs_beams;
  std::string_view already;
  std::string_view thanks_context;
  std::string_view thanks;
  std::string_view shortage_context;
  std::string_view shortage;
  std::string_view plain;
  std::string_view sound;
};

constexpr BayUpgrade kKojak{"Upgrade beam weapons with Joshua Kojak's research",
                            {"dilithium", "beam", "circuit", "software", "tritanium"},
                            true,
                            "You already have the upgrade.",
                            "upgradeAudio1-comms",
                            "Thanks for the %s. Your beam weapons now have improved range, cycle time and damage.",
                            "upgradeAudio1",
                            "We find ourselves short of %s. Please bring us some of that kind of cargo and we can "
                            "upgrade your beams",
                            "Your beam weapons now have improved range, cycle time and damage.",
                            "audio/scenario/54/sa_54_UTTripleBeam.ogg"};
constexpr BayUpgrade kNabbit{"Upgrade impulse engines with Dan McNabbit's tuning parameters",
                             {"nickel", "impulse", "lifter", "filament", "cobalt"},
                             false,
                             "You already have the upgrade",
                             "upgradeAudio2-comms",
                             "Thanks for the %s. Your impulse engines now have improved speed",
                             "upgradeAudio2-comms",
                             "We're short of %s. Please bring us some of that kind of cargo and we can upgrade your "
                             "impulse engines",
                             "Your impulse engines now have improved speed",
                             "audio/scenario/54/sa_54_UTImpulse.ogg"};
constexpr BayUpgrade kLisbon{"Apply Commander Lisbon's beam cooling algorithm",
                             {"platinum", "battery", "robotic", "nanites", "gold"},
                             true,
                             "You already have the upgrade.",
                             "upgradeAudio3-comms",
                             "Thanks for bringing us %s. Your beam weapons now generate less heat when firing",
                             "upgradeAudio3-comms",
                             "The algorithm requires components we don't have right now. Please bring us some %s and "
                             "we can apply the upgrade",
                             "Your beam weapons now generate less heat when firing.",
                             "audio/scenario/54/sa_54_UTCoolBeams.ogg"};
constexpr BayUpgrade kManeuver{"Upgrade maneuverability",
                               {"sensor", "repulsor", "tractor", "dilithium", "nickel"},
                               false,
                               "You already have the upgrade",
                               "upgradeAudio4-comms",
                               "We needed that %s, thanks. Your maneuverability has been significantly improved",
                               "upgradeAudio4-comms",
                               "To upgrade, we need you to bring us some %s",
                               "Your maneuverability has been significantly improved",
                               "audio/scenario/54/sa_54_UTManeuver.ogg"};
constexpr std::array<std::string_view, 5> kTubePart1{"platinum", "dilithium", "tritanium", "cobalt", "nickel"};
constexpr std::array<std::string_view, 5> kTubePart2{"lifter", "tractor", "circuit", "software", "robotic"};

constexpr std::array<std::string_view, 3> kClerks{
    "The clerk behind the desk looks up briefly at you then goes back to filing her nails.",
    "The clerk behind the desk examines you then returns to grooming her tentacles.",
    "The clerk behind the desk glances at you then returns to preening her feathers."};

// Each beam mount from 0 on while its range is 1 or more.
template <class F>
void eachBeam(Entity ship, F&& f) {
  for (int i = 0; ship.getBeamWeaponRange(i) >= 1; ++i) f(i);
}

}  // namespace

double PatrolDuty::multiplier() const {
  const CommsData& data = record(comms_target());
  const auto found = data.reputation_cost_multipliers.find(getFriendStatus());
  return found == data.reputation_cost_multipliers.end() ? 1.0 : found->second;
}

int PatrolDuty::getWeaponCost(std::string_view weapon) const {
  return weaponCost(record(comms_target()), comms_source(), comms_target(), weapon);
}

int PatrolDuty::getCartographerCost(std::string_view service) const {
  const double base = service == "apprentice" ? 5 : service == "master" ? 10 : 1;
  return static_cast<int>(std::ceil(base * multiplier()));
}

void PatrolDuty::handleWeaponRestock(std::string_view weapon) {
  const Entity ship = comms_source();
  const Entity station = comms_target();
  if (!mayRestock(*this, ship, station, weapon)) return;
  const CommsData& data = record(station);
  const double refill = data.max_weapon_refill_amount.at(getFriendStatus());
  restockOrdnance(*this, ship, weapon, {.price = getWeaponCost(weapon), .refill = refill, .back = [this] { backReply(); }});
}

void PatrolDuty::maintenanceBay() {
  const Entity ship = comms_source();
  setCommsMessage(format(_("upgrade-comms",
                           "Greetings %s,\nWelcome to the ship maintenance bay of %s. What can we do "
                           "for you?"),
                         ship.getCallSign(), comms_target().getCallSign()));
  const auto offer = [this, ship](bool open, const BayUpgrade& upgrade, bool patrol::PatrolShipFields::*has,
                                  std::optional<std::string> patrol::PatrolShipFields::*part,
                                  void (PatrolDuty::*apply)(Entity)) {
    if (!open) return;
    addCommsReply(_("upgrade-comms", upgrade.reply), [this, ship, &upgrade, has, part, apply] {
      patrol::PatrolShipFields& fields = fieldsOf(ship);
      if (fields.*has) {
        setCommsMessage(_("upgrade-comms", upgrade.already));
      } else if (upgrade.needs_beams && ship.getBeamWeaponRange(0) < 1) {
        setCommsMessage(_("upgrade-comms", "Your ship type does not support a beam weapon upgrade."));
      } else if (missionLength >= 3) {
        if (!(fields.*part)) fields.*part = std::string(pickFrom(*this, upgrade.parts));
        const std::string wanted = *(fields.*part);
        if (heldCount(ship, wanted) > 0) {
          (this->*apply)(ship);
          giveGood(ship, wanted, -1);
          fields.cargo = fields.cargo.value_or(0) + 1;
          setCommsMessage(format(_(upgrade.thanks_context, upgrade.thanks), wanted));
        } else {
          setCommsMessage(format(_(upgrade.shortage_context, upgrade.shortage), wanted));
        }
      } else {
        (this->*apply)(ship);
        setCommsMessage(_(upgrade.thanks_context, upgrade.plain));
      }
      backReply();
    });
  };
  using F = patrol::PatrolShipFields;
  offer(minerUpgrade, kKojak, &F::kojakUpgrade, &F::kojakPart, &PatrolDuty::kojakBeamUpgrade);
  offer(nabbitUpgrade, kNabbit, &F::nabbitUpgrade, &F::nabbitPart, &PatrolDuty::impulseUpgrade);
  offer(lisbonUpgrade, kLisbon, &F::lisbonUpgrade, &F::lisbonPart, &PatrolDuty::lisbonBeamUpgrade);
  offer(artAnchorUpgrade, kManeuver, &F::artAnchorUpgrade, &F::artifactUpgradePart, &PatrolDuty::artifactUpgrade);
  if (addTubeUpgrade) {
    addCommsReply(_("upgrade-comms", "Add homing missile tube upgrade"), [this, ship] { tubeUpgrade(ship); });
  }
  backReply();
}

void PatrolDuty::playOnce(bool& played, std::string_view sound) {
  if (played) return;
  played = true;
  playSoundFile(sound);
}

void PatrolDuty::kojakBeamUpgrade(Entity ship) {
  eachBeam(ship, [ship](int i) {
    ship.setBeamWeapon(i, ship.getBeamWeaponArc(i), ship.getBeamWeaponDirection(i), ship.getBeamWeaponRange(i) * 1.1,
                       ship.getBeamWeaponCycleTime(i) * 0.9, ship.getBeamWeaponDamage(i) * 1.1);
  });
  fieldsOf(ship).kojakUpgrade = true;
  playOnce(tripleBeam, kKojak.sound);
}

void PatrolDuty::impulseUpgrade(Entity ship) {
  ship.setImpulseMaxSpeed(ship.getImpulseMaxSpeed().forward * 1.2);
  fieldsOf(ship).nabbitUpgrade = true;
  playOnce(impulseDone, kNabbit.sound);
}

void PatrolDuty::lisbonBeamUpgrade(Entity ship) {
  eachBeam(ship, [ship](int i) { ship.setBeamWeaponHeatPerFire(i, ship.getBeamWeaponHeatPerFire(i) / 2); });
  fieldsOf(ship).lisbonUpgrade = true;
  playOnce(coolBeamsDone, kLisbon.sound);
}

void PatrolDuty::artifactUpgrade(Entity ship) {
  ship.setRotationMaxSpeed(ship.getRotationMaxSpeed() * 2);
  fieldsOf(ship).artAnchorUpgrade = true;
  playOnce(maneuverDone, kManeuver.sound);
}

void PatrolDuty::tubeUpgrade(Entity ship) {
  patrol::PatrolShipFields& f = fieldsOf(ship);
  if (f.addTubeUpgrade) {
    setCommsMessage(_("upgrade-comms", "You already have the upgrade"));
    backReply();
    return;
  }
  if (!f.addTubeUpgradePart1) {
    f.addTubeUpgradePart1 = std::string(pickFrom(*this, kTubePart1));
    f.addTubeUpgradePart2 = std::string(pickFrom(*this, kTubePart2));
  }
  const std::string part1 = *f.addTubeUpgradePart1;
  const std::string part2 = *f.addTubeUpgradePart2;
  if (heldCount(ship, part1) > 0 && heldCount(ship, part2) > 0) {
    giveGood(ship, part1, -1);
    giveGood(ship, part2, -1);
    f.cargo = f.cargo.value_or(0) + 2;
    f.addTubeUpgrade = true;
    const int tube = ship.getWeaponTubeCount();
    ship.setWeaponTubeCount(tube + 1);
    ship.setWeaponTubeExclusiveFor(tube, "Homing");
    ship.setWeaponStorageMax("Homing", ship.getWeaponStorageMax("Homing") + 2);
    ship.setWeaponStorage("Homing", ship.getWeaponStorage("Homing") + 2);
    setCommsMessage(format(
        _("upgrade-comms", "Thanks for the %s and %s. You now have an additional homing torpedo tube"), part1, part2));
    f.flakyTubeCount = 0;
    if (plot8 != &PatrolDuty::flakyTube) {
      plot8 = &PatrolDuty::flakyTube;
      flakyTubeTimer = 300;
    }
  } else {
    setCommsMessage(format(_("upgrade-comms",
                             "We're running short of supplies. To add the homing torpedo tube, we "
                             "need you to bring us %s and %s"),
                           part1, part2));
  }
  backReply();
}

// ---- cartography office ---------------------------------------------------------------------

std::vector<Entity> PatrolDuty::cartographyCandidates(std::optional<double> within, std::optional<double> beyond) {
  const Entity station = comms_target();
  const Vec2 at = station.getPosition().value_or(Vec2{});
  std::vector<Entity> found;
  const std::vector<Entity> objects = within ? getObjectsInRadius(at.x, at.y, *within) : getAllObjects();
  for (const Entity object : objects) {
    if (!isObjectType(object, "SpaceStation") || object.isEnemy(station)) continue;
    if (beyond && distance(object, station) <= *beyond) continue;
    found.push_back(object);
  }
  return found;
}

bool PatrolDuty::charge(int price) {
  if (comms_source().takeReputationPoints(price)) return true;
  setCommsMessage(_("needRep-comms", "Insufficient reputation"));
  return false;
}

void PatrolDuty::cartographyOffice() {
  const Entity station = comms_target();
  patrol::PatrolStationFields& fields = stationFieldsOf(station);
  if (!fields.cartographer_description) {
    fields.cartographer_description = _("cartographyOffice-comms", pickFrom(*this, kClerks));
  }
  setCommsMessage(format(_("cartographyOffice-comms",
                           "%s\n\nYou can examine the brochure on the coffee table, talk to "
                           "the apprentice cartographer or talk to the master cartographer"),
                         *fields.cartographer_description));
  addCommsReply(_("cartographyOffice-comms", "What's the difference between the apprentice and the master?"), [this] {
    setCommsMessage(_("cartographyOffice-comms",
                      "The clerk responds in a bored voice, 'The apprentice knows the local area and is learning the "
                      "broader area. The master knows the local and the broader area but can't be bothered with the "
                      "local area'"));
    backReply();
  });
  const int brochure = getCartographerCost();
  addCommsReply(format(_("cartographyOffice-comms", "Examine brochure (%i rep)"), brochure), [this, brochure] {
    if (charge(brochure)) {
      setCommsMessage(_("cartographyOffice-comms",
                        "The brochure has a list of nearby stations and has a list of "
                        "goods nearby"));
      const int list = getCartographerCost();
      addCommsReply(format(_("cartographyOffice-comms", "Examine station list (%i rep)"), list), [this, list] {
        if (charge(list)) {
          std::string text;
          for (const Entity s : cartographyCandidates(30000, std::nullopt)) {
            if (!text.empty()) text += "\n";
            text += format(_("cartographyOffice-comms", "%s %s %s"), s.getSectorName(), s.getFaction().value_or(""),
                           s.getCallSign());
          }
          setCommsMessage(text);
        }
        backReply();
      });
      addCommsReply(format(_("cartographyOffice-comms", "Examine goods list (%i rep)"), list), [this, list] {
        if (charge(list)) {
          std::string text;
          for (const Entity s : cartographyCandidates(30000, std::nullopt)) {
            const CommsData* data = s.get<CommsData>();
            if (!data) continue;
            for (const auto& [good, stock] : data->goods) {
              text = text.empty()
                         ? format(_("cartographyOffice-comms", "Good, quantity, cost, station:\n%s, %i, %i, %s"), good,
                                  stock.quantity, stock.cost, s.getCallSign())
                         : format(_("cartographyOffice-comms", "%s\n%s, %i, %i, %s"), text, good, stock.quantity,
                                  stock.cost, s.getCallSign());
            }
          }
          setCommsMessage(text);
        }
        backReply();
      });
    }
    backReply();
  });
  const int apprentice = getCartographerCost("apprentice");
  addCommsReply(
      format(_("cartographyOffice-comms", "Talk to apprentice cartographer (%i rep)"), apprentice), [this, apprentice] {
        if (charge(apprentice)) {
          setCommsMessage(
              _("cartographyOffice-comms", "Hi, would you like for me to locate a station or some goods for you?"));
          addCommsReply(_("cartographyOffice-comms", "Locate station"), [this] {
            const std::vector<Entity> near = cartographyCandidates(50000, std::nullopt);
            setCommsMessage(near.empty() ? _("cartographyOffice-comms", "I have learned of no stations yet")
                                         : _("cartographyOffice-comms", "These are stations I have learned"));
            for (const Entity s : near) {
              addCommsReply(s.getCallSign(), [this, s] { stationDetails(s, false, std::nullopt); });
            }
            backReply();
          });
          addCommsReply(_("cartographyOffice-comms", "Locate goods"), [this] {
            setCommsMessage(_("cartographyOffice-comms", "These are the goods I know about"));
            goodsReplies(cartographyCandidates(50000, std::nullopt), 20, false);
            backReply();
          });
        }
        backReply();
      });
  const int master = getCartographerCost("master");
  addCommsReply(format(_("cartographyOffice-comms", "Talk to master cartographer (%i rep)"), master), [this] {
    if (comms_source().getWaypointCount() >= 9) {
      setCommsMessage(_("cartographyOffice-comms",
                        "The clerk clears her throat:\n\nMy indicators show you have zero available waypoints. To get "
                        "the most from the master cartographer, you should delete one or more so that he can update "
                        "your systems appropriately.\n\nI just want you to get the maximum benefit for the time you "
                        "spend with him"));
      addCommsReply(_("cartographyOffice-comms", "Continue to Master Cartographer"), [this] { masterCartographer(); });
      backReply();
      return;
    }
    masterCartographer();
    backReply();
  });
  backReply();
}

void PatrolDuty::goodsReplies(const std::vector<Entity>& stations, std::optional<std::size_t> most, bool master) {
  patrol::Map<Entity> by_good;
  for (const Entity s : stations) {
    const CommsData* data = s.get<CommsData>();
    if (!data) continue;
    for (const auto& [good, stock] : data->goods) by_good[good] = s;
  }
  std::size_t shown = 0;
  for (const auto& [good, s] : by_good) {
    if (most && shown++ >= *most) break;
    const Entity station = s;
    addCommsReply(good, [this, station, master] { stationDetails(station, master, std::nullopt); });
  }
}

void PatrolDuty::masterCartographer() {
  if (!charge(getCartographerCost("master"))) return;
  setCommsMessage(_("cartographyOffice-comms", "Greetings,\nMay I help you find a station or goods?"));
  addCommsReply(_("cartographyOffice-comms", "Find station"), [this] {
    const std::vector<Entity> far = cartographyCandidates(std::nullopt, 50000);
    setCommsMessage(far.empty() ? _("cartographyOffice-comms", "Try the apprentice, I'm tired")
                                : _("cartographyOffice-comms", "What station?"));
    for (const Entity s : far) {
      const double d = distance(s, comms_target());
      addCommsReply(s.getCallSign(), [this, s, d] { stationDetails(s, true, d); });
    }
    backReply();
  });
  addCommsReply(_("cartographyOffice-comms", "Find Goods"), [this] {
    setCommsMessage(_("cartographyOffice-comms", "What goods are you looking for?"));
    goodsReplies(cartographyCandidates(std::nullopt, 50000), std::nullopt, true);
    backReply();
  });
}

void PatrolDuty::stationDetails(Entity s, bool master, std::optional<double> measured) {
  std::string text;
  if (master) {
    const double d = measured.value_or(distance(s, comms_target()));
    text = format(_("cartographyOffice-comms", "%s %s %s Distance:%.1fU"), s.getSectorName(),
                  s.getFaction().value_or(""), s.getCallSign(), d / 1000);
  } else {
    text = format(_("cartographyOffice-comms", "%s %s %s"), s.getSectorName(), s.getFaction().value_or(""),
                  s.getCallSign());
  }
  if (const CommsData* data = s.get<CommsData>()) {
    if (!data->goods.empty()) {
      text = format(_("cartographyOffice-comms", "%s\nGood, quantity, cost"), text);
      for (const auto& [good, stock] : data->goods) {
        text = format(_("cartographyOffice-comms", "%s\n   %s, %i, %i"), text, good, stock.quantity, stock.cost);
      }
    }
    if (data->general) {
      text = format(_("stationGeneralInfo-comms", "%s\nGeneral Information:\n   %s"), text, *data->general);
    }
    if (data->history) text = format(_("stationStory-comms", "%s\nHistory:\n   %s"), text, *data->history);
  }
  if (master) {
    const Entity ship = comms_source();
    const Vec2 at = s.getPosition().value_or(Vec2{});
    ship.commandAddWaypoint(at.x, at.y);
    text = format(_("cartographyOffice-comms", "%s\nAdded waypoint %i to your navigation system for %s"), text,
                  ship.getWaypointID(ship.getWaypointCount()), s.getCallSign());
  }
  setCommsMessage(text);
  backReply();
}

}  // namespace tarnholm
