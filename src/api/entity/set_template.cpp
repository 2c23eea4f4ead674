// Template-based objects: applying a template.
#include <string>

#include "api/entity.h"
#include "api/entity/repair_crew.h"
#include "api/environment.h"
#include "host/components/all.h"
#include "host/host.h"
#include "host/script_error.h"

namespace tarnholm {
namespace {

// Health restored per second by a system that no repair crew can reach.
constexpr double kAutoRepairPerSecond = 0.005;

// Each system draws its factor of power from the reactor, which balances them all.
void writePowerFactors(Entity ship) {
  auto* reactor = ship.get<Reactor>();
  if (!reactor) return;
  double drawn = 0.0;
  const auto draw = [&](SystemEngineering& engineering, double factor) {
    engineering.power_factor = factor;
    drawn += factor;
  };
  if (auto* c = ship.get<BeamWeapons>()) draw(*c->engineering, 3.0);
  if (auto* c = ship.get<MissileTubes>()) draw(*c->engineering, 1.0);
  if (auto* c = ship.get<ManeuveringThrusters>()) draw(*c->engineering, 2.0);
  if (auto* c = ship.get<ImpulseEngine>()) draw(*c->engineering, 4.0);
  if (auto* c = ship.get<WarpDrive>()) draw(*c->engineering, 5.0);
  if (auto* c = ship.get<JumpDrive>()) draw(*c->engineering, 5.0);
  if (auto* c = ship.get<Shields>()) {
    // The rear system draws its share also on a ship with one segment.
    draw(*c->front_engineering, 5.0);
    draw(*c->rear_engineering, 5.0);
  }
  reactor->engineering->power_factor = -drawn;
}

void drawFrequencies(Entity ship, bool station) {
  Rng& rng = ship.host().rng();
  // A station keeps the shield frequency it has.
  if (auto* shields = ship.get<Shields>(); shields && !station) shields->settings->frequency = rng.irandom(0, 20);
  if (auto* beams = ship.get<BeamWeapons>()) beams->aiming->frequency = rng.irandom(0, 20);
}

void writeAutoRepair(Entity ship) {
  const auto repair = [](ShipSystem& system) { system.auto_repair_per_second = kAutoRepairPerSecond; };
  if (auto* c = ship.get<BeamWeapons>()) repair(c->system);
  if (auto* c = ship.get<MissileTubes>()) repair(c->system);
  if (auto* c = ship.get<ManeuveringThrusters>()) repair(c->system);
  if (auto* c = ship.get<ImpulseEngine>()) repair(c->system);
  if (auto* c = ship.get<WarpDrive>()) repair(c->system);
  if (auto* c = ship.get<JumpDrive>()) repair(c->system);
  if (auto* c = ship.get<Reactor>()) repair(c->system);
  if (auto* c = ship.get<Shields>()) {
    repair(c->front);
    repair(c->rear);
  }
}

// The hook of the environment whose code runs now; its errors never stop the ship's creation.
void announceNewPlayerShip(Entity ship) {
  Host& host = ship.host();
  Environment* env = Environment::current(host);
  if (!env || !env->on_new_player_ship) return;
  const auto hook = env->on_new_player_ship;  // the hook may replace itself
  try {
    hook(ship);
  } catch (...) {
    host.log().write("onNewPlayerShip callback function error: " + currentErrorText());
  }
}

}  // namespace

Entity Entity::setTemplate(std::string_view template_name) const {
  if (!isValid()) return *this;
  const auto tpl = host().registries().findTemplate(template_name);
  if (!tpl) throw ScriptError("Failed to find template: " + std::string(template_name));

  // Decided before anything is written: the template's model brings the physics body.
  const bool new_player_ship = has<PlayerControl>() && !has<Physics>();

  tpl->components.applyTo(*this);

  const bool station = tpl->type == "station";
  if (station) {
    if (auto* physics = get<Physics>()) physics->type = PhysicsType::Static;
  } else if (tpl->type == "playership") {
    if (auto* shields = get<Shields>()) shields->active = false;
  }

  writePowerFactors(*this);
  if (has<InternalRooms>() && tpl->repair_crew_count > 0) addRepairCrews(*this, tpl->repair_crew_count);
  drawFrequencies(*this, station);
  if (!has<InternalRooms>()) writeAutoRepair(*this);
  if (new_player_ship) announceNewPlayerShip(*this);
  return *this;
}

Entity Entity::setShipTemplate(std::string_view template_name) const {
  if (!isValid()) return *this;
  host().log().write("Called DEPRECATED setShipTemplate function");
  return setTemplate(template_name);
}

}  // namespace tarnholm
