// Plot 2's offers: what the home station tells of the maneuver upgrade and of the scout, the
// upgrade at the spin base, and the scout at her two stations.
#include "host/format.h"
#include "scenarios/scenario_55_ravidavuRedodi/ravidavu_redodi.h"

namespace tarnholm {

using namespace ravidavu;

namespace {

using R = RavidavuRedodi;

constexpr double kSpinFactor = 1.5;

constexpr ShipUpgrade kSpinUpgrade{
    .available = &R::spinUpgradeAvailable,
    .done = &PlayerFields::spinUpgrade,
    .good = &R::spinGood,
    .reply = "Upgrade maneuverability",
    .upgraded = "Upgraded maneuverability",
    .refusal = "You need to bring some %s for the upgrade",
    .apply = [](Entity ship) { ship.setRotationMaxSpeed(ship.getRotationMaxSpeed() * kSpinFactor); }};

constexpr std::string_view kIntelligence = "intelligence-comms";

}  // namespace

void RavidavuRedodi::homeStationSpinUpgrade(Entity, Entity) {
  addCommsReply(_("upgrade-comms", "What about that maneuver upgrade information you promised?"), [this] {
    const std::string base = spinBase.getCallSign();
    const std::string source = spinGoodBase.getCallSign();
    revealPage({
        .reveal = &spinReveal,
        .answer = format(_("upgrade-comms", "I hear %s can upgrade your maneuverability, but they need %s to do the job"),
                         base, spinGood),
        .where_base = {format(_("upgrade-comms", "Where is %s?"), base), 2,
                       format(_("upgrade-comms", "%s is in sector %s"), base, spinBase.getSectorName())},
        .where_good = {format(_("upgrade-comms", "Where might I find some %s?"), spinGood), 3,
                       format(_("upgrade-comms", "I think %s might have some"), source)},
        .where_good_base = {format(_("upgrade-comms", "And where the heck is %s?"), source), 4,
                            format(_("upgrade-comms", "My, my, you're quite inquisitive.\n%s is in sector %s"), source,
                                   spinGoodBase.getSectorName()),
                            difficulty() < 2},
    });
  });
}

void RavidavuRedodi::homeStationBaseIntelligence(Entity, Entity) {
  addCommsReply(_(kIntelligence, "What about that intelligence information you promised?"), [this](Entity, Entity) {
    if (!baseInt1.isValid()) {
      setCommsMessage(_(kIntelligence,
                        "Marcy Sorenson, our scout, came back from the enemy's space with news of their bases, but "
                        "we have lost contact with every station she could have gone to."));
      addBackToStation();
      return;
    }
    setCommsMessage(format(_(kIntelligence,
                             "Marcy Sorenson has just come back from a scouting run into enemy space. She was talking "
                             "about the enemy bases out there and could tell you where some of them lie. She is based "
                             "on %s."),
                           baseInt1.getCallSign()));
    plot2reminder = format(_(kIntelligence, "Talk with Marcy Sorenson on %s"), baseInt1.getCallSign());
    addBackToStation();
  });
}

void RavidavuRedodi::spinStation(Entity comms_source, Entity) { shipUpgradeReply(comms_source, kSpinUpgrade); }

void RavidavuRedodi::intelligenceStation(Entity, Entity) {
  addCommsReply(_(kIntelligence, "May I speak with Marcy Sorenson?"), [this](Entity, Entity) {
    baseInt1Visit = true;
    if (!baseInt2.isValid()) {
      setCommsMessage(_(kIntelligence, "This is Marcy. Whatcha want?"));
      addCommsReply(_(kIntelligence, "Please tell me about the enemy bases found"), [this](Entity, Entity) { scoutReport(2); });
      addBackToStation();
      return;
    }
    setCommsMessage(format(_(kIntelligence, "She transferred to %s"), baseInt2.getCallSign()));
    plot2reminder = format(_(kIntelligence, "Talk with Marcy Sorenson on %s"), baseInt2.getCallSign());
    addCommsReply(format(_(kIntelligence, "Where exactly is %s?"), baseInt2.getCallSign()), [this](Entity, Entity) {
      setCommsMessage(format(_(kIntelligence, "%s is in %s"), baseInt2.getCallSign(), baseInt2.getSectorName()));
      plot2reminder = format(_(kIntelligence, "Talk with Marcy Sorenson on %s in %s"), baseInt2.getCallSign(),
                             baseInt2.getSectorName());
      addBackToStation();
    });
    addBackToStation();
  });
}

void RavidavuRedodi::secondIntelligenceStation(Entity, Entity) {
  if (!baseInt1Visit) return;
  addCommsReply(_(kIntelligence, "May I speak with Marcy Sorenson, please?"), [this](Entity, Entity) {
    setCommsMessage(_(kIntelligence, "This is Marcy. Whatcha want?"));
    addCommsReply(_(kIntelligence, "Please tell me about the enemy bases found"), [this](Entity, Entity) { scoutReport(3); });
    addBackToStation();
  });
}

void RavidavuRedodi::scoutReport(int count) {
  // Each unset name takes the valid enemy station at its place in the list; a name once given stays.
  Entity* const named[] = {&enemyInt1, &enemyInt2, &enemyInt3};
  int place = 0;
  for (const Entity station : enemyStationList) {
    if (place == count) break;
    if (!station.isValid()) continue;
    if (*named[place] == Entity()) *named[place] = station;
    ++place;
  }
  if (enemyInt1 == Entity()) {
    setCommsMessage(_(kIntelligence, "We found enemy stations out there, but none of them is standing any more."));
    addBackToStation();
    return;
  }
  const std::string first = enemyInt1.getSectorName();
  const std::string second = enemyInt2.getSectorName();
  const std::string third = enemyInt3.getSectorName();
  if (count == 2) {
    setCommsMessage(format(_(kIntelligence, "Sure. We found a couple of enemy stations in %s and %s"), first, second));
    plot2reminder = format(_(kIntelligence, "Investigate enemy bases in %s and %s"), first, second);
  } else {
    setCommsMessage(format(_(kIntelligence, "Sure. We found some enemy stations in %s, %s and %s"), first, second, third));
    plot2reminder = format(_(kIntelligence, "Investigate enemy bases in %s, %s and %s"), first, second, third);
  }
  addBackToStation();
}

}  // namespace tarnholm
