// The four optional missions that ask for goods at a research station: beam range at Brasseth,
// beam damage at Nefatha, manoeuvring at one of three stations, and Nikhil Morrison's impulse
// research, delivered at Cyrus. Each won mission puts an upgrade on offer at Vaiken.
#include <array>

#include "host/format.h"
#include "libs/mission_kit/random_picks.h"
#include "scenarios/scenario_57_shoreline/shoreline.h"

namespace tarnholm {

/// One goods mission: its wanted goods and what they are drawn from (the impulse research wants
/// two), its station, the ship's mark of a delivery, and the state that a win sets.
struct shoreline::GoodsMission {
  using Choices = std::array<std::string_view, 3>;
  std::array<std::optional<std::string> Shoreline::*, 3> parts;
  std::array<Choices, 3> choices;
  Entity Shoreline::*station;
  std::optional<std::string> shoreline::PlayerFields::*mark;
  bool Shoreline::*available;
  std::optional<std::string> Shoreline::*state;
  std::optional<std::string> Shoreline::*rep;
  std::string_view button;
};

namespace {

using shoreline::GoodsMission;

constexpr GoodsMission kBeamRange{
    .parts = {&Shoreline::br1part, &Shoreline::br2part, &Shoreline::br3part},
    .choices = {{{"gold", "nickel", "cobalt"}, {"lifter", "filament", "optic"}, {"robotic", "nanites", "battery"}}},
    .station = &Shoreline::stationBrasseth,
    .mark = &shoreline::PlayerFields::beamComponents,
    .available = &Shoreline::beamRangeUpgradeAvailable,
    .state = &Shoreline::beamRangePlot,
    .rep = &Shoreline::beamRangeRep,
    .button = "Opt Beam Range",
};
constexpr GoodsMission kBeamDamage{
    .parts = {&Shoreline::bd1part, &Shoreline::bd2part, &Shoreline::bd3part},
    .choices = {{{"platinum", "tritanium", "dilithium"},
                 {"sensor", "software", "android"},
                 {"circuit", "repulsor", "transporter"}}},
    .station = &Shoreline::stationNefatha,
    .mark = &shoreline::PlayerFields::beamDamageComponents,
    .available = &Shoreline::beamDamageUpgradeAvailable,
    .state = &Shoreline::beamDamagePlot,
    .rep = &Shoreline::beamDamageRep,
    .button = "Opt Beam Damage",
};
constexpr GoodsMission kSpin{
    .parts = {&Shoreline::sp1part, &Shoreline::sp2part, &Shoreline::sp3part},
    .choices = {{{"platinum", "dilithium", "gold"}, {"tractor", "transporter", "impulse"}, {"battery", "android", "robotic"}}},
    .station = &Shoreline::spinBase,
    .mark = &shoreline::PlayerFields::spinComponents,
    .available = &Shoreline::spinUpgradeAvailable,
    .state = &Shoreline::spinPlot,
    .rep = &Shoreline::spinRep,
    .button = "Opt Spin",
};
constexpr GoodsMission kImpulse{
    .parts = {&Shoreline::is1part, &Shoreline::is2part, nullptr},
    .choices = {{{"nickel", "tritanium", "cobalt"}, {"software", "robotic", "android"}, {}}},
    .station = &Shoreline::stationCyrus,
    .mark = &shoreline::PlayerFields::impulseSpeedComponents,
    .available = &Shoreline::impulseSpeedUpgradeAvailable,
    .state = &Shoreline::impulseSpeedPlot,
    .rep = &Shoreline::impulseSpeedRep,
    .button = "Opt Impulse",
};

using Order = std::array<Entity Shoreline::*, 3>;
constexpr Order kSpinOrders[] = {
    {&Shoreline::stationCalifornia, &Shoreline::stationScience2, &Shoreline::stationOutpost33},
    {&Shoreline::stationScience2, &Shoreline::stationOutpost33, &Shoreline::stationCalifornia},
    {&Shoreline::stationOutpost33, &Shoreline::stationCalifornia, &Shoreline::stationScience2},
};
constexpr Entity Shoreline::* kMorrisonBases[] = {&Shoreline::stationResearch11, &Shoreline::stationScience4,
                                                  &Shoreline::stationScience2};

/// Draws each wanted good of `mission` that is still unset.
void chooseParts(Shoreline& s, const GoodsMission& mission) {
  for (std::size_t i = 0; i < mission.parts.size(); ++i) {
    if (!mission.parts[i] || s.*mission.parts[i]) continue;
    s.*mission.parts[i] = std::string(pickFrom(s, mission.choices[i]));
  }
}

}  // namespace

void Shoreline::waitForGoods(const GoodsMission& goods, double delta) {
  const Entity station = this->*goods.station;
  if (!station.isValid()) {
    endMission(&Shoreline::plotO, this->*goods.state, goods.button);
    return;
  }
  for (const Entity p : slotShips(*this, kSlots)) {
    if (!p.isDocked(station) || fieldsOf(p).*goods.mark != "provided") continue;
    this->*goods.available = true;
    optionalMissionDelay = delta + random(30, 90);
    optionalOrders.clear();
    rewardOnce(this->*goods.rep, 50 - 5 * difficulty);
    endMission(&Shoreline::plotO, this->*goods.state, goods.button);
    return;
  }
}

void Shoreline::sendGoodsRequest(std::string_view orders, const std::string& request, std::string_view hint) {
  optionalOrders = std::string(orders);
  toAllPlayers(easierLevel() ? request + std::string(hint) : request);
}

void Shoreline::chooseBeamRangeParts() { chooseParts(*this, kBeamRange); }

void Shoreline::beamRangeMessage(double) {
  sendGoodsRequest(format(_("optionalOrders-comms", "\nOptional: Gather and bring goods to station Brasseth: %s, %s, %s"),
                          *br1part, *br2part, *br3part),
                   format(_("optionalOrders-shipLog",
                            "[Station Brasseth] Please bring us some components and materials for a project we are "
                            "working on: %s, %s, %s"),
                          *br1part, *br2part, *br3part),
                   _("optionalOrders-shipLog", ". The project relates to improving the range of beam weapons"));
  plotO = &Shoreline::beamRangeUpgrade;
}

void Shoreline::beamRangeUpgrade(double delta) { waitForGoods(kBeamRange, delta); }

void Shoreline::chooseBeamDamageParts() { chooseParts(*this, kBeamDamage); }

void Shoreline::beamDamageMessage(double) {
  sendGoodsRequest(format(_("optionalOrders-comms", "\nOptional: Gather and bring goods to station Nefatha: %s, %s, %s"),
                          *bd1part, *bd2part, *bd3part),
                   format(_("optionalOrders-shipLog",
                            "[Station Nefatha] Please bring us some components and materials for a weapons project we "
                            "are working on: %s, %s, %s"),
                          *bd1part, *bd2part, *bd3part),
                   _("optionalOrders-shipLog",
                     ". The project relates to increasing the amount of damage that a beam weapon inflicts on the "
                     "target"));
  plotO = &Shoreline::beamDamageUpgrade;
}

void Shoreline::beamDamageUpgrade(double delta) { waitForGoods(kBeamDamage, delta); }

void Shoreline::chooseSpinBaseParts() {
  if (spinBase == Entity()) {
    const int draw = scriptIrandom(1, 3);
    spinBase = firstStanding(kSpinOrders[draw - 1]);
  }
  chooseParts(*this, kSpin);
}

void Shoreline::spinMessage(double) {
  const std::string name = spinBase.getCallSign();
  const std::string sector = spinBase.getSectorName();
  sendGoodsRequest(format(_("optionalOrders-comms", "\nOptional: Bring %s, %s and %s to station %s in sector %s"),
                          *sp1part, *sp2part, *sp3part, name, sector),
                   format(_("optionalOrders-shipLog",
                            "[Station %s, sector %s] Please bring us some goods to help us with a project: %s, %s, %s"),
                          name, sector, *sp1part, *sp2part, *sp3part),
                   _("optionalOrders-shipLog", ". The project relates to improved ship maneuverability"));
  plotO = &Shoreline::spinUpgrade;
}

void Shoreline::spinUpgrade(double delta) { waitForGoods(kSpin, delta); }

void Shoreline::impulseSpeedParts() {
  chooseParts(*this, kImpulse);
  if (morrisonBase == Entity()) morrisonBase = this->*pickFrom(*this, kMorrisonBases);
  morrisonBaseName = stationCallSign(morrisonBase);
  morrisonBaseSector = morrisonBase.getSectorName();
}

void Shoreline::impulseSpeedMessage(double) {
  optionalOrders = format(_("optionalOrders-comms", "\nOptional: Get Nikhil Morrison from station %s in sector %s"),
                          morrisonBaseName, morrisonBaseSector);
  toAllPlayers(format(_("optionalOrders-shipLog",
                        "[Station %s] Research scientist Nikhil Morrison is close to a breakthrough on his project, but "
                        "needs some assistance. Dock with us if you wish to help."),
                      morrisonBaseName));
  plotO = &Shoreline::impulseSpeedPartMessage;
}

void Shoreline::impulseSpeedPartMessage(double) {
  if (!morrisonBase.isValid()) {
    endMission(&Shoreline::plotO, impulseSpeedPlot, "Opt Impulse");
    return;
  }
  for (const Entity p : slotShips(*this, kSlots)) {
    shoreline::PlayerFields& fields = fieldsOf(p);
    if (!p.isDocked(morrisonBase) || fields.morrison == "aboard") continue;
    fields.morrison = "aboard";
    p.addToShipLog(_("optionalOrders-shipLog", "Nikhil Morrison is aboard"), "Magenta");
    p.addToShipLog(format(_("optionalOrders-shipLog", "He requests that you get %s and %s type goods and take him to station Cyrus"),
                          *is1part, *is2part),
                   "Magenta");
    if (easierLevel()) {
      p.addToShipLog(_("optionalOrders-shipLog", "He says his project relates to increasing ship impulse speeds"),
                     "Magenta");
    }
    optionalOrders = format(_("optionalOrders-comms", "\nOptional: Get %s and %s and transport Nikhil Morrison to station Cyrus"),
                            *is1part, *is2part);
    plotO = &Shoreline::impulseSpeedUpgrade;
  }
}

void Shoreline::impulseSpeedUpgrade(double delta) { waitForGoods(kImpulse, delta); }

}  // namespace tarnholm
