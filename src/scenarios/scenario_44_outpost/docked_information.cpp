// The docked information page: the lore of the warp jammers, the station's own texts and, at a
// friendly station, the sensor jammers and the crew's current orders.
#include "libs/comms_data.h"
#include "scenarios/scenario_44_outpost/outpost_defence.h"

namespace tarnholm {

namespace {

constexpr std::string_view kStation = "station-comms";

constexpr std::string_view kWarpJammerLore =
    "When the factions around here started raiding each other, ships with warp and jump drives struck stations "
    "before anyone could answer, and nobody could afford to keep patrols standing everywhere. A warp jammer buys a "
    "station the minutes it needs to scramble its defence fleet. It also slows down friendly traders and warships, "
    "so most jammers are run by nearby factions who switch them off or on when asked. You cannot connect to a "
    "jammer while docked: you are plainly not about to cross the area it controls. Destroying a jammer may have "
    "consequences down the line, but no rule forbids it.";

struct JammerQuestion {
  std::string_view question;
  std::string_view answer;
};
constexpr JammerQuestion kSensorJammerQuestions[] = {
    {"Yes. Why so many?",
     "They were built during an arms race of sensor technology: every faction made them to blind its enemies on "
     "their way in. Most ships have ways around them now, but nobody ever cleared away the leftovers. The only "
     "clean-up the factions agreed on was to give them all call signs starting with SJ, as a warning to navigators."},
    {"Yes. What do they do?",
     "Each one shortens long-range sensors by its own amount over its own reach. They are also booby traps: pick "
     "one up without disarming it first and it fries your scanners."},
    {"Yes. How do I get rid of them?",
     "Just pick them up. You'll want to scan them first if you don't want your scanners fried."},
};

bool hasText(const std::optional<std::string>& text) { return text && !text->empty(); }

}  // namespace

void OutpostDefence::dockedInformation(Entity comms_source, Entity comms_target) {
  setCommsMessage(_(kStation, "What do you need to know?"));
  addCommsReply(_(kStation, "What's with all the warp jammers?"), [this](Entity, Entity) { warpJammerLore(); });
  const CommsData& record = *comms_target.getOrCreate<CommsData>();
  if (hasText(record.general) || hasText(record.history)) {
    addCommsReply(_(kStation, "Tell me more about your station"), [this](Entity, Entity target) { stationTexts(target); });
  }
  if (!comms_source.isFriendly(comms_target)) return;
  if (getScenarioTime() > possible_victory_time || may_explain_sensor_jammer) {
    addCommsReply(_(kStation, "Explain sensor jammers"), [this](Entity, Entity) { sensorJammerLore(); });
  }
  addCommsReply(_("orders-comms", "What are my current orders?"),
                [this](Entity source, Entity target) { currentOrders(source, target, true); });
}

void OutpostDefence::warpJammerLore() {
  setCommsMessage(_(kStation, kWarpJammerLore));
  backToStation();
}

void OutpostDefence::stationTexts(Entity comms_target) {
  const CommsData& record = *comms_target.getOrCreate<CommsData>();
  setCommsMessage(_(kStation, "What would you like to know?"));
  if (hasText(record.general)) {
    addCommsReply(_("stationGeneralInfo-comms", "General information"), [this](Entity, Entity target) {
      setCommsMessage(target.getOrCreate<CommsData>()->general.value_or(""));
      backToStation();
    });
  }
  if (hasText(record.history)) {
    addCommsReply(_("stationStory-comms", "Station history"), [this](Entity, Entity target) {
      setCommsMessage(target.getOrCreate<CommsData>()->history.value_or(""));
      backToStation();
    });
  }
  backToStation();
}

void OutpostDefence::sensorJammerLore() {
  setCommsMessage(_(kStation, "You mean those things that have a call sign that starts with SJ?"));
  for (const JammerQuestion& row : kSensorJammerQuestions) {
    addCommsReply(_(kStation, row.question), [this, &row](Entity, Entity) {
      setCommsMessage(_(kStation, row.answer));
      backToStation();
    });
  }
  backToStation();
}

}  // namespace tarnholm
