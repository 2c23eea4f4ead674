// The nova: the star swells tick by tick past its outermost planet, judging each object that the
// front passes, firing a coloured ray every sixth tick, and at the end blows up its bodies.
#include <algorithm>
#include <cmath>

#include "host/components/crew.h"
#include "host/format.h"
#include "libs/utils.h"
#include "scenarios/scenario_40_nova/zezezovira_rud.h"

namespace tarnholm {

namespace {

// Growth ticks between two rays.
constexpr int kRayEvery = 6;
constexpr double kPassedByOffset = 1000;
constexpr std::string_view kRayTextures[] = {"texture/beam_blue.png", "texture/beam_green.png",
                                             "texture/beam_orange.png", "texture/beam_purple.png",
                                             "texture/beam_yellow.png"};

}  // namespace

ZezezoviraRud::NovaSite ZezezoviraRud::doomedSite() {
  return {nova_progress, doomed_star, star_radius, original_star_radius, {doomed_system_x, doomed_system_y},
          doomed_edge_distance, true};
}

ZezezoviraRud::NovaSite ZezezoviraRud::rescueSite() {
  return {final_nova_progress, rescue_star, rescue_star_radius, original_rescue_star_radius,
          {rescue_system_x, rescue_system_y}, rescue_edge_distance, false};
}

void ZezezoviraRud::novaStep(NovaSite site) {
  nova::NovaProgress& progress = site.progress;
  if (progress.nova_objects_sorted) {
    growNova(site);
  } else if (progress.nova_objects_measured) {
    std::ranges::stable_sort(nova_objects, {}, [](Entity obj) { return obj.getChecked<nova::NovaMark>().nova_dist; });
    progress.nova_objects_sorted = true;
  } else if (progress.nova_objects_identified) {
    std::erase_if(nova_objects, [](Entity obj) { return !obj.isValid(); });
    for (std::size_t i = 0; i < nova_objects.size(); ++i) {
      nova::NovaMark& mark = *nova_objects[i].getOrCreate<nova::NovaMark>();
      mark.nova_dist = mark.check_boom ? site.reach + kPassedByOffset + static_cast<double>(i + 1)
                                       : distance(nova_objects[i], site.centre.x, site.centre.y);
    }
    progress.nova_objects_measured = true;
  } else if (progress.nova_objects_initialized) {
    nova_objects = getObjectsInRadius(site.centre.x, site.centre.y, site.reach);
    progress.nova_objects_identified = true;
  } else {
    if (!progress.radius_increment) {
      progress.radius_increment = site.radius / 10;
      stagger_check = 0;
    }
    nova_objects.clear();
    progress.nova_objects_initialized = true;
  }
}

void ZezezoviraRud::growNova(NovaSite site) {
  nova::NovaProgress& progress = site.progress;
  site.radius += *progress.radius_increment;
  site.star.setPlanetRadius(site.radius);
  if (++stagger_check >= kRayEvery) {
    stagger_check = 0;
    fireNovaRay(site.demo);
  }
  for (; progress.nova_objects_index < nova_objects.size(); ++progress.nova_objects_index) {
    const Entity obj = nova_objects[progress.nova_objects_index];
    const nova::NovaMark* mark = obj.get<nova::NovaMark>();
    if (mark && mark->nova_dist > site.radius) break;
    if (!obj.isValid() || (mark && mark->check_boom)) continue;
    judgeNovaObject(obj, site.original_radius, site.radius);
  }
  if (site.radius <= site.reach) return;
  site.star.destroy();
  addEjecta(site.centre.x, site.centre.y, 30, 50);
}

void ZezezoviraRud::judgeNovaObject(Entity obj, double chance_numerator, double radius) {
  obj.getOrCreate<nova::NovaMark>()->check_boom = true;
  const double roll = random(0, 1);
  if (roll >= chance_numerator / radius) return;
  if (obj.get<PlayerControl>()) {
    for (const std::string_view system : nova::systemList()) {
      if (!obj.hasSystem(system)) continue;
      const double health = obj.getSystemHealth(system);
      double loss = 0;
      if (health > 0) {
        loss = random(0.2, 0.8);
      } else {
        loss = random(0.1, 0.2);
      }
      obj.setSystemHealth(system, std::max(health - loss, -1.0));
    }
    return;
  }
  const std::optional<Vec2> at = obj.getPosition();
  const double size = random(4000, 6000);
  if (at) {
    ExplosionEffect().setPosition(at->x, at->y).setSize(size).setOnRadar(true);
    addEjecta(at->x, at->y, 5, 10);
    process_ejecta = true;
  }
  obj.destroy();
}

void ZezezoviraRud::fireNovaRay(bool demo) {
  if (nova_beam_targets.empty()) initializeNovaBeamTargets(demo);
  const Entity star = demo ? doomed_star : rescue_star;
  const double source_x = random(0, 5000);
  const double source_y = random(0, 5000);
  const double source_z = random(-5000, 5000);
  const std::optional<Entity> target = tableRemoveRandom(*this, nova_beam_targets);
  const double target_z = random(-500000, 500000);
  const std::string_view texture = kRayTextures[randomIndex(*this, std::size(kRayTextures))];
  const double duration = random(0.5, 5);
  const Entity beam = BeamEffect().setSource(star, source_x, source_y, source_z);
  if (target) beam.setTarget(*target, 0, 0, target_z);
  beam.setTexture(texture).setDuration(duration).setRing(false).setBeamFireSoundPower(0);
}

void ZezezoviraRud::closeNova(std::span<const Blast> blasts, Entity device) {
  for (const Blast& blast : blasts) {
    const std::optional<Vec2> at = blast.body.getPosition();
    if (!at) continue;
    const Entity effect = blast.electric ? ElectricExplosionEffect() : ExplosionEffect();
    effect.setPosition(at->x, at->y).setSize(blast.size).setOnRadar(true);
    addEjecta(at->x, at->y, blast.lo, blast.hi);
  }
  for (const Blast& blast : blasts) blast.body.destroy();
  device.explode();
  process_ejecta = true;
  if (remove_nbt) {
    for (const Entity target : *remove_nbt) target.destroy();
  }
  remove_nbt.reset();
  nova_beam_targets.clear();
}

void ZezezoviraRud::finalNovaExplosion() {
  if (rescue_star.isValid()) {
    novaStep(rescueSite());
    return;
  }
  if (!inner_rescue_planet.isValid()) return;
  const Blast blasts[] = {{outer_rescue_binary, true, 40000, 20, 40},
                          {outer_rescue_planet, true, 40000, 20, 40},
                          {inner_rescue_planet, false, 20000, 20, 30}};
  closeNova(blasts, final_nova_artifact);
  second_star_destroyed = true;
}

std::string ZezezoviraRud::novaTimeRemainingText(double remaining) {
  const double minutes = std::floor(remaining / 60);
  const double seconds = std::floor(remaining - minutes * 60);
  const int whole_minutes = static_cast<int>(minutes);
  const int whole_seconds = static_cast<int>(seconds);
  if (whole_minutes <= 0) return format(_("station-comms", "%i seconds"), whole_seconds);
  if (whole_seconds != 1) return format(_("station-comms", "%i minutes and %i seconds"), whole_minutes, whole_seconds);
  return format(_("station-comms", "%i minutes and %i second"), whole_minutes, whole_seconds);
}

bool ZezezoviraRud::novaTimeRemaining(Entity p) {
  fieldsOf(p).nova_demo_time_remaining = novaTimeRemainingText(nova_delay - getScenarioTime());
  return true;
}

}  // namespace tarnholm
