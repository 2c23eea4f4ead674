// Boris, the junk yard's owner, and his dog: pursuers of the crew that stole the Repulse.
#include "host/format.h"
#include "libs/mission_kit/random_picks.h"
#include "scenarios/scenario_53_escape/escape.h"

namespace tarnholm {

using namespace escape;

namespace {

constexpr double kChaseInterval = 300;

std::string_view pursuerTemplate(double difficulty) {
  if (difficulty < 1) return "Vedodoza Drone";
  return difficulty > 1 ? "Fighter" : "Vedodoza Fighter";
}

// A text of the pool, which is filled again with all its texts when found empty.
std::string_view drawText(Environment& env, std::vector<std::string_view>& pool,
                          std::span<const std::string_view> texts) {
  if (pool.empty()) pool.assign(texts.begin(), texts.end());
  return *tableRemoveRandom(env, pool);
}

}  // namespace

void Escape::chaseTrigger(double) {
  if (plot1) return;
  junkYardDogTimer = 20;
  plot2 = &Escape::junkYardDog;
}

void Escape::junkYardDog(double delta) {
  junkYardDogTimer -= delta;
  if (junkYardDogTimer >= 0) return;
  if (junkZone.isInside(playerRepulse)) {
    if (junk_yard_dog.isValid()) {
      junkYardDogTimer = 120 - 20 * difficulty;
    } else {
      junk_yard_dog = CpuShip().setFaction("Dizede").setTemplate(pursuerTemplate(difficulty));
      junk_yard_dog.setPosition(brig.x - 50, brig.y - 50).orderAttack(playerRepulse).setRotation(180);
    }
  } else {
    borisChaseTimer = kChaseInterval;
    plot2 = &Escape::borisChase;
  }
  CrewShipFields& crew = crewOf(playerRepulse);
  if (crew.junk_yard_dog_warning || !junk_yard_dog.isValid()) return;
  playerRepulse.addToShipLog(format(_("Boris-shipLog",
                                      "[Sensor tech] Looks like %s figured out where we went and has sicced %s on us."),
                                    brigStation.getCallSign(), junk_yard_dog.getCallSign()),
                             "Magenta");
  playerRepulse.addToShipLog(
      format(_("Boris-shipLog", "[Engineering tech] With our hull at %i, we better hope our shields hold"),
             playerRepulse.getHull()),
      "Magenta");
  crew.junk_yard_dog_warning = true;
}

void Escape::borisChase(double delta) {
  borisChaseTimer -= delta;
  if (borisChaseTimer >= 0) return;
  const double wait = random(1, 300);
  borisChaseTimer = kChaseInterval + wait;
  if (junkZone.isInside(playerRepulse)) return;
  if (junkChaser.isValid()) {
    const std::string_view taunt = drawText(*this, boris_message_log_messages, borisMessageLogMessages());
    playerRepulse.addToShipLog(format(_("Boris-shipLog", taunt), junkChaser.getCallSign()), "Red");
    return;
  }
  junkChaser = CpuShip().setFaction("Dizede").setTemplate(pursuerTemplate(difficulty));
  junkChaser.setPosition(brig.x - 100, brig.y - 100).orderAttack(playerRepulse).setRotation(180);
  const std::string_view hail = drawText(*this, boris_comms_messages, borisCommsMessages());
  junkChaser.sendCommsMessage(playerRepulse, _("Boris-incCall", hail));
  junkChaser.onDestruction([this](Entity self, Entity) { resetBoris(self); });
}

void Escape::resetBoris(Entity self) {
  if (borisChaseTimer < kChaseInterval) borisChaseTimer = kChaseInterval;
  const std::string_view line = drawText(*this, boris_expiration_messages, borisExpirationMessages());
  playerRepulse.addToShipLog(format(_("Boris-shipLog", line), self.getCallSign()), "Red");
}

}  // namespace tarnholm
