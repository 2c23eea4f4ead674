// Player ship set-up, the duration text, the name banner, the GM's early end with the Odin, and
// the list and bearing utilities that the comms library also calls.
#include <cmath>
#include <string>

#include "host/format.h"
#include "libs/comms_library/player_ship_fields.h"
#include "libs/utils.h"
#include "scenarios/scenario_29_surf/wave_defence.h"

namespace tarnholm {

namespace {

struct ConsoleKey {
  std::string_view console;
  std::string_view key;
};
constexpr ConsoleKey kNameTags[] = {
    {"Helms", "name_tag_hlm"},    {"Tactical", "name_tag_tac"},   {"Relay", "name_tag_rel"},
    {"AltRelay", "name_tag_alt"}, {"CommsOnly", "name_tag_com"}, {"ShipLog", "name_tag_log"},
};
constexpr ConsoleKey kOdinTimers[] = {
    {"Relay", "odin_time_rel"}, {"Operations", "odin_time_ops"}, {"ShipLog", "odin_time_log"},
    {"AltRelay", "odin_time_alt"}};
constexpr int kShipCargo = 5;
constexpr double kOdinCountdown = 30;

}  // namespace

void WaveDefence::setPlayer(Entity ship) {
  ++player_spawn_count;
  const std::string type = ship.getTypeName().value_or("");
  if (const std::optional<std::string> name = takeShipName(*this, player_ship_names, type)) ship.setCallSign(*name);
  PlayerShipFields& fields = *ship.getOrCreate<PlayerShipFields>();
  fields.maxCargo = kShipCargo;
  fields.cargo = kShipCargo;
}

std::string WaveDefence::getDuration() const {
  const double d = getScenarioTime();
  if (d <= 60) return format(_("msgMainscreen", "%s seconds"), static_cast<int>(d));
  int m = static_cast<int>(d / 60);
  const int s = static_cast<int>(std::fmod(d, 60));
  if (m == 1) return format(_("msgMainscreen", "%s minute and %s seconds"), m, s);
  if (m <= 60) {
    return s > 1 ? format(_("msgMainscreen", "%s minutes and %s seconds"), m, s)
                 : format(_("msgMainscreen", "%s minutes and %s second"), m, s);
  }
  const int h = m / 60;
  m %= 60;
  static constexpr std::string_view kForms[8] = {
      "%s hour, %s minute and %s second",   "%s hour, %s minute and %s seconds",
      "%s hour, %s minutes and %s second",  "%s hour, %s minutes and %s seconds",
      "%s hours, %s minute and %s second",  "%s hours, %s minute and %s seconds",
      "%s hours, %s minutes and %s second", "%s hours, %s minutes and %s seconds",
  };
  const std::size_t form = (h > 1 ? 4U : 0U) + (m > 1 ? 2U : 0U) + (s > 1 ? 1U : 0U);
  return format(_("msgMainscreen", kForms[form]), h, m, s);
}

void WaveDefence::nameBanner(Entity ship) {
  const std::string banner = format(_("name-tab", "%s in %s"), ship.getCallSign(), ship.getSectorName());
  for (const ConsoleKey& tag : kNameTags) ship.addCustomInfo(tag.console, tag.key, banner, 1);
}

void WaveDefence::earlyEnd() {
  if (!trigger_end_status) {
    trigger_end_status = "button created";
    addGMFunction(_("buttonGM", "End with Odin"), [this] {
      for (const Entity p : getActivePlayerShips()) {
        p.addToShipLog(_("shipLog",
                         "We picked up an anomalous chroniton particle reading nearby. Encoded in it is a point "
                         "in the future timeline. We are still decoding the rest, but it hints at major military "
                         "action by the Ghosts. We have put countdown timers for the event on some consoles."),
                       "Magenta");
      }
      trigger_end_status = "started";
      odin_spawn_time = getScenarioTime() + kOdinCountdown;
      addGMMessage(_("msgGM", "30 second countdown to Odin spawn has begun."));
      clearGMFunctions();
    });
    return;
  }
  if (*trigger_end_status != "started") return;
  const double now = getScenarioTime();
  if (now <= odin_spawn_time) {
    const std::string timer =
        format(_("timer-tab", "Anomalous Time:%s"), static_cast<int>(std::floor(odin_spawn_time - now)));
    for (const Entity p : getActivePlayerShips()) {
      for (const ConsoleKey& line : kOdinTimers) p.addCustomInfo(line.console, line.key, timer, 2);
    }
    return;
  }
  if (!endOdin) {
    std::vector<Entity> pool;
    for (const Entity station : friendly_stations) {
      if (station.isValid()) pool.push_back(station);
    }
    const Entity odin = CpuShip().setTemplate("Odin").setFaction("Ghosts").orderRoaming();
    if (pool.size() >= 2) {
      const Vec2 one = *tableRemoveRandom(*this, pool)->getPosition();
      const Vec2 two = *tableRemoveRandom(*this, pool)->getPosition();
      odin.setPosition((one.x + two.x) / 2, (one.y + two.y) / 2);
    } else if (pool.size() == 1) {
      const Vec2 at = *pool.front().getPosition();
      const double angle = random(0, 360);
      const Vec2 offset = vectorFromAngle(angle, 4000);
      odin.setPosition(at.x + offset.x, at.y + offset.y);
    }
    odin.setImpulseMaxSpeed(30 * speed_factor, 30 * speed_factor)
        .setRotationMaxSpeed(5 * speed_factor)
        .setAcceleration(5 * speed_factor, 5 * speed_factor);
    endOdin = odin;
    trigger_end_status = "spawned";
  }
  for (const Entity p : getActivePlayerShips()) {
    for (const ConsoleKey& line : kOdinTimers) p.removeCustom(line.key);
  }
}

}  // namespace tarnholm
