// The research hand-overs of the docked menu: the goods a mission waits for, given at its station,
// which marks the ship and tells the crew what the station made of them.
#include <array>

#include "host/format.h"
#include "scenarios/scenario_57_shoreline/shoreline.h"

namespace tarnholm {

using shoreline::PlayerFields;

namespace {

using Part = std::optional<std::string> Shoreline::*;
using Research = Shoreline::Research;

}  // namespace

// A hand-over: where and while what it is offered, the mark it sets, the goods it takes, and its
// texts (the sensor upgrade's result names the base it found instead).
struct Shoreline::Research {
  Entity Shoreline::*station;
  /// Unset: offered once the station is set; else while the slot holds this step.
  Shoreline::Step Shoreline::*slot;
  Shoreline::Step step;
  std::optional<std::string> PlayerFields::*mark;
  std::array<Part, 3> parts;
  std::string_view context;
  std::string_view reply;
  std::string_view result;
};

namespace {

const std::array<Research, 6>& researchTable() {
  static const std::array<Research, 6> table{{
      {&Shoreline::sensorBase, nullptr, nullptr, &PlayerFields::stettor,
       {&Shoreline::s1part, &Shoreline::s2part, &Shoreline::s3part}, "upgradeSensors-comms",
       "Provide %s, %s and %s for sensor upgrade", ""},
      {&Shoreline::stationEmory, &Shoreline::plotR, &Shoreline::horizonStationDeliver, &PlayerFields::horizonComponents,
       {&Shoreline::hr1part, &Shoreline::hr2part, nullptr}, "blackHoleresearch-comms",
       "Provide %s and %s for black hole research",
       "With the materials you brought we have fitted your ship with special sensors. Take your ship close to the "
       "black hole and run sensor sweeps. Your science console will have the controls once you are in range."},
      {&Shoreline::stationBrasseth, &Shoreline::plotO, &Shoreline::beamRangeUpgrade, &PlayerFields::beamComponents,
       {&Shoreline::br1part, &Shoreline::br2part, &Shoreline::br3part}, "opt1BeamRangeResearch-comms",
       "Provide %s, %s and %s for beam research project",
       "With these goods we have finished our prototype of the advanced beam weapon. The results went to Vaiken: the "
       "next time you dock at Vaiken, they can extend the range of your beams."},
      {&Shoreline::stationCyrus, &Shoreline::plotO, &Shoreline::impulseSpeedUpgrade,
       &PlayerFields::impulseSpeedComponents, {&Shoreline::is1part, &Shoreline::is2part, nullptr},
       "opt4ImpulseResearch-comms", "Provide %s and %s for impulse engine research project",
       "[Nikhil Morrison] Those goods were the last pieces I needed: my impulse engine research is complete. I have "
       "sent the results to Vaiken, where they can speed up your impulse engines the next time you dock there."},
      {&Shoreline::spinBase, &Shoreline::plotO, &Shoreline::spinUpgrade, &PlayerFields::spinComponents,
       {&Shoreline::sp1part, &Shoreline::sp2part, &Shoreline::sp3part}, "opt3SpinResearch-comms",
       "Provide %s, %s and %s for maneuver research project",
       "[Maneuver technician Dalia Ferrow] Our maneuver research is complete and the results have gone to Vaiken. "
       "Dock there next and they can make your ship turn faster."},
      {&Shoreline::stationNefatha, &Shoreline::plotO, &Shoreline::beamDamageUpgrade, &PlayerFields::beamDamageComponents,
       {&Shoreline::bd1part, &Shoreline::bd2part, &Shoreline::bd3part}, "opt2BeamDamResearch-comms",
       "Provide %s, %s and %s for beam damage research",
       "Thank you for the goods. Our beam damage research is complete and the results went to Vaiken, where your "
       "beam weapons can be made to hit harder at your next docking."},
  }};
  return table;
}

}  // namespace

void Shoreline::researchOffers(Entity comms_source, Entity comms_target) {
  for (const Research& research : researchTable()) {
    const Entity at = this->*research.station;
    if (!at.isValid() || comms_target != at) continue;
    if (research.slot && this->*research.slot != research.step) continue;
    const std::optional<std::vector<std::string>> wanted = researchGoods(comms_source, research);
    if (!wanted) continue;
    const std::string label = wanted->size() == 2
                                  ? format(_(research.context, research.reply), (*wanted)[0], (*wanted)[1])
                                  : format(_(research.context, research.reply), (*wanted)[0], (*wanted)[1], (*wanted)[2]);
    addCommsReply(label, [this, &research](Entity source, Entity) { provideResearch(source, research); });
  }
}

std::optional<std::vector<std::string>> Shoreline::researchGoods(Entity ship, const Research& research) const {
  const PlayerFields& fields = fieldsOf(ship);
  if (fields.*research.mark) return std::nullopt;
  std::vector<std::string> wanted;
  for (const Part part : research.parts) {
    if (!part) continue;
    const std::optional<std::string>& good = this->*part;
    if (!good || !fields.goods || !fields.goods->contains(*good) || fields.goods->at(*good) <= 0) return std::nullopt;
    wanted.push_back(*good);
  }
  return wanted;
}

void Shoreline::provideResearch(Entity ship, const Research& research) {
  if (!ship.isValid()) return;
  const std::optional<std::vector<std::string>> wanted = researchGoods(ship, research);
  // The goods may have left the hold since the page was shown, or this ship delivered already.
  if (!wanted) {
    setCommsMessage(_(research.context, "We find nothing aboard to take for our research."));
    return;
  }
  PlayerFields& fields = fieldsOf(ship);
  for (const std::string& good : *wanted) --(*fields.goods)[good];
  fields.cargo = fields.cargo.value_or(0) + static_cast<int>(wanted->size());
  fields.*research.mark = "provided";
  if (research.mark == &PlayerFields::stettor) {
    if (stettorTarget == Entity()) {
      stettorTarget = stationGanalda.isValid() ? stationGanalda : stationTic.isValid() ? stationTic : stationEmpok;
    }
    setCommsMessage(stettorTarget.isValid()
                        ? format(_(research.context, "Our upgraded sensors found an enemy base in sector %s"),
                                 stettorTarget.getSectorName())
                        : _(research.context, "Our upgraded sensors find no enemy base standing any more."));
    addBackToStation();
    return;
  }
  std::string text = _(research.context, research.result);
  if (research.mark == &PlayerFields::horizonComponents) {
    text += format(_(research.context, "\nThe mobile black hole was last seen in sector %s"), grawp.getSectorName());
  }
  setCommsMessage(text);
}

}  // namespace tarnholm
