// The Ship Yard pages of the science database: one entry per template, one per system under it,
// and one page per level listing the level's values.
#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <string>
#include <utility>

#include "api/entity.h"
#include "api/environment.h"
#include "host/format.h"
#include "libs/upgrade_paths/upgrade_path_utility.h"

namespace tarnholm::upgrades {
namespace {

constexpr std::string_view kShipYard = "Ship Yard";
constexpr std::string_view kShipYardDescription =
    "A ship yard is where starships are built, maintained and enhanced. They typically get built in to stations to "
    "facilitate services such as energy recharging, hull repair, probe and ordnance replenishment, etc. This section "
    "of the science database shows ship types that might get upgraded by ship yards in the area and the details "
    "around potentially available upgrades.";

struct TemplateLook {
  std::string_view key;
  std::string_view image;
  std::string_view model;
  std::string_view description;
};

// Templates without a row get a bare entry.
constexpr std::array<TemplateLook, 18> kTemplateLooks{{
    {"Atlantis", "radar/dread.png", "battleship_destroyer_1_upgraded",
     "A refitted Atlantis X23 for more general tasks. The large shield system has been replaced with an advanced "
     "combat maneuvering systems and improved impulse engines. Its missile loadout is also more diverse. Mistaking "
     "the modified Atlantis for an Atlantis X23 would be a deadly mistake."},
    {"Crucible", "radar/laser.png", "LaserCorvetteRed",
     "A number of missile tubes range around this ship. Beams were deemed lower priority, though they are still "
     "present. Stronger defenses than a frigate, but not as strong as the Atlantis"},
    {"Maverick", "radar/laser.png", "LaserCorvetteGreen",
     "A number of beams bristle from various points on this gunner. Missiles were deemed lower priority, though they "
     "are still present. Stronger defenses than a frigate, but not as strong as the Atlantis"},
    {"Benedict", "radar/transport.png", "transport_4_2", "Benedict is an improved version of the Jump Carrier"},
    {"Kiriya", "radar/transport.png", "transport_4_2",
     "Kiriya is Warp Carrier based on the jump carrier with stronger shields and hull and with minimal armament"},
    {"Phobos M3P", "radar/cruiser.png", "AtlasHeavyFighterYellow",
     "Player variant of the Phobos M3. Not as strong as the Atlantis, but has front firing tubes, making it an easier "
     "to use ship in some scenarios."},
    {"Marrowick", "radar/piranha.png", "HeavyCorvetteGreen",
     "Long range narrow beam and some point defense beams, broadside missiles. Agile for a frigate"},
    {"Piranha", "radar/piranha.png", "HeavyCorvetteRed",
     "This combat-specialized Piranha F12 adds mine-laying tubes, combat maneuvering systems, and a jump drive."},
    {"Flavia P.Falcon", "radar/tug.png", "LightCorvetteGrey",
     "Popular among traders and smugglers, the Flavia is a small cargo and passenger transport. It's cheaper than a "
     "freighter for small loads and short distances, and is often used to carry high-value cargo discreetly.\n\nThe "
     "Flavia Falcon is a Flavia transport modified for faster flight, and adds rear-mounted lasers to keep enemies "
     "off its back.\n\nThe Flavia P.Falcon has a nuclear-capable rear-facing weapon tube and a warp drive."},
    {"Repulse", "radar/tug.png", "LightCorvetteRed",
     "A Flavia P. Falcon with better hull and shields, a jump drive, two turreted beams covering both sides and a "
     "forward and rear tube. The nukes and mines are gone"},
    {"Player Cruiser", "radar/cruiser.png", "battleship_destroyer_5_upgraded",
     "A fairly standard cruiser. Stronger than average beams, weaker than average shields, farther than average jump "
     "drive range"},
    {"Player Missile Cr.", "radar/missile_cruiser.png", "space_cruiser_4",
     "It's all about the missiles for this model. Broadside tubes shoot homing missiles (30!), front, homing, EMP and "
     "nuke. Comparatively weak shields, especially in the rear. Sluggish impulse drive."},
    {"Player Fighter", "radar/fighter.png", "small_fighter_1",
     "One of the first and smallest starfighters ever manufactured. It's a favorite for collectors now. Strong beams, "
     "though they are mounted awkwardly. A bit slower than modern starfighters. Stronger hull and shields than "
     "today's Hornet."},
    {"Nautilus", "radar/tug.png", "space_tug", "Small mine laying vessel with minimal armament, shields and hull."},
    {"Striker", "radar/adv_striker.png", "dark_fighter_6",
     "The Striker is the predecessor to the advanced striker, slow but agile, but does not do an extreme amount of "
     "damage, and lacks in shields."},
    {"Ender", "radar/battleship.png", "Ender Battlecruiser",
     "The Ender battle station is a huge ship with many defensive features. It can be docked by smaller ships."},
    {"MP52 Hornet", "radar/fighter.png", "WespeScoutYellow",
     "The MP52 Hornet is a significantly upgraded version of MU52 Hornet, with nearly twice the hull strength, nearly "
     "three times the shielding, better acceleration, impulse boosters, and a second laser cannon."},
    {"ZX-Lindworm", "radar/fighter.png", "LindwurmFighterBlue",
     "The ZX model is an improvement on the WX-Lindworm with stronger hull and shields, faster impulse and tubes, more "
     "missiles and a single weak, turreted beam. The 'Worm' as it's often called, is a bomber-class starfighter. "
     "While one of the least-shielded starfighters in active duty, the Worm's launchers can pack quite a punch. Its "
     "goal is to fly in, destroy its target, and fly out or be destroyed."},
}};

struct SystemTexts {
  std::string_view entry;
  std::string_view description;     // filled with the template key
  std::string_view first_sentence;  // filled with the level page's name
  std::string_view next_level;      // filled with the text so far, the next level and its desc
};

constexpr std::string_view kNextLevelAfterSpace = "%s An upgrade to level %i would %s.";

// In the order of UpgradeSystem.
constexpr std::array<SystemTexts, kUpgradeSystemCount> kSystemTexts{{
    {"Beam Weapons", "These are the beam upgrade level progressions for the %s", "%s beam weapon characteristics.",
     kNextLevelAfterSpace},
    {"Missile systems", "These are the missile systems level progressions for the %s",
     "%s missile system characteristics.\n    S = Small size\n    M = Medium size\n    L = Large size",
     "%s\nAn upgrade to level %i would %s."},
    {"Shield system", "These are the shield system level progressions for the %s", "%s shield system characteristics.",
     kNextLevelAfterSpace},
    {"Hull", "These are the hull level progressions for the %s", "%s hull characteristics.", kNextLevelAfterSpace},
    {"Impulse systems", "These are the impulse systems level progressions for the %s",
     "%s impulse system characteristics.", kNextLevelAfterSpace},
    {"FTL system", "These are the Faster Than Light (FTL) drive system level progressions for the %s",
     "%s Faster Than Light (FTL) drive system characteristics.", kNextLevelAfterSpace},
    {"Sensor system", "These are the sensor system level progressions for the %s", "%s sensor system characteristics.",
     kNextLevelAfterSpace},
}};

// Names, keys and formats of the pages, each translated before it is filled in.
class PageWriter {
 public:
  PageWriter(const Environment& env, const TemplateUpgradePath& entry) : env_(env), entry_(entry) {}

  std::string tr(std::string_view text) const { return env_._("scienceDB", text); }
  template <class... A>
  std::string fmt(std::string_view text, const A&... args) const {
    return format(tr(text), args...);
  }

  void pairs(Entity page, const BeamLevel& level) const {
    int j = 0;
    for (const BeamMount& mount : level.mounts) {
      ++j;
      page.setKeyValue(fmt("Beam %i Direction", j), fmt("%s degrees", mount.dir));
      page.setKeyValue(fmt("%i Arc, Range", j), fmt("%s degrees, %.2fu", mount.arc, mount.rng / 1000));
      page.setKeyValue(fmt("%i Cycle, Damage", j), fmt("%.1f seconds, %.1f", mount.cyc, mount.dmg));
      if (mount.turret) {
        page.setKeyValue(fmt("%i Turret Arc, Turn", j), fmt("%s degrees, %.1f", mount.turret->tar, mount.turret->trt));
      }
    }
  }

  void pairs(Entity page, const MissileLevel& level) const {
    if (const TubeLayout* layout = entry_.tube.level(level.tube)) {
      int j = 0;
      for (const Tube& tube : layout->tubes) {
        ++j;
        page.setKeyValue(fmt("Tube %i %i degrees %s", j, tube.dir, std::string(1, tube.siz)),
                         fmt("%.1f seconds load time", tube.spd));
        const bool one_type = std::has_single_bit(tube.types);
        page.setKeyValue(fmt(one_type ? "Tube %i missile type" : "Tube %i missile types", j), typeList(tube.types));
      }
    }
    if (const OrdnanceCapacity* capacity = entry_.ordnance.level(level.ord)) {
      const std::array<std::pair<std::string_view, int>, 5> counts{{{"Homing capacity", capacity->hom},
                                                                    {"Nuke capacity", capacity->nuk},
                                                                    {"EMP capacity", capacity->emp},
                                                                    {"Mine capacity", capacity->min},
                                                                    {"HVLI capacity", capacity->hvl}}};
      for (const auto& [key, count] : counts) {
        if (count > 0) page.setKeyValue(tr(key), numberText(static_cast<long long>(count)));
      }
    }
  }

  void pairs(Entity page, const ShieldLevel& level) const {
    if (level.segments.size() == 1) {
      page.setKeyValue(tr("Shield strength"), numberText(level.segments[0]));
    } else if (level.segments.size() >= 2) {
      page.setKeyValue(tr("Front shield strength"), numberText(level.segments[0]));
      page.setKeyValue(tr("Rear shield strength"), numberText(level.segments[1]));
    }
  }

  void pairs(Entity page, const HullLevel& level) const {
    page.setKeyValue(tr("Hull strength"), numberText(level.max));
  }

  void pairs(Entity page, const ImpulseLevel& level) const {
    page.setKeyValue(tr("Forward speed"), fmt("%.1f units/minute", level.max_front * 60 / 1000));
    page.setKeyValue(tr("Reverse speed"), fmt("%.1f units/minute", level.max_back * 60 / 1000));
    page.setKeyValue(tr("Forward acceleration"), numberText(level.accel_front));
    page.setKeyValue(tr("Reverse acceleration"), numberText(level.accel_back));
    page.setKeyValue(tr("Turn speed"), fmt("%.1f degrees per second", level.turn));
    if (level.boost != 0 || level.strafe != 0) {
      page.setKeyValue(tr("Combat maneuver boost"), fmt("%i (forward)", level.boost));
      page.setKeyValue(tr("Combat maneuver strafe"), fmt("%i (sideways)", level.strafe));
    }
  }

  void pairs(Entity page, const FtlLevel& level) const {
    if (level.jump_long > 0) {
      page.setKeyValue(tr("Jump drive long range"), fmt("%.1f units", level.jump_long / 1000.0));
      page.setKeyValue(tr("Short range"), fmt("%.1f units", level.jump_short / 1000.0));
    }
    if (level.warp > 0) page.setKeyValue(tr("Warp drive speed"), fmt("%.1f units/minute", level.warp * 60 / 1000.0));
    if (level.jump_long == 0 && level.warp == 0) page.setKeyValue(tr("FTL state"), tr("No jump or warp drive"));
  }

  void pairs(Entity page, const SensorsLevel& level) const {
    page.setKeyValue(tr("Short range sensors"), fmt("%.1f units (Helm, Weapons)", level.short_range / 1000.0));
    page.setKeyValue(tr("Long range sensors"), fmt("%.1f units (Science)", level.long_range / 1000.0));
    if (level.prox_scan > 1) {
      page.setKeyValue(tr("Automated scan"), fmt("Within %.1f units", level.prox_scan));
    } else if (level.prox_scan > 0) {
      page.setKeyValue(tr("Automated scan"), fmt("Within %.1f unit", level.prox_scan));
    }
  }

 private:
  // "Homing, Nuke, EMP, HVLI": each type after the first is added by its own format.
  std::string typeList(unsigned types) const {
    constexpr std::array<std::pair<unsigned, std::string_view>, 5> kFirst{
        {{kHom, "Homing"}, {kNuk, "Nuke"}, {kEmp, "EMP"}, {kMin, "Mine"}, {kHvl, "HVLI"}}};
    constexpr std::array<std::string_view, 5> kFurther{"%s, Homing", "%s, Nuke", "%s, EMP", "%s, Mine", "%s, HVLI"};
    std::string list;
    for (std::size_t i = 0; i < kFirst.size(); ++i) {
      if ((types & kFirst[i].first) == 0) continue;
      list = list.empty() ? tr(kFirst[i].second) : fmt(kFurther[i], list);
    }
    return list;
  }

  const Environment& env_;
  const TemplateUpgradePath& entry_;
};

}  // namespace

void UpgradePathUtility::addShipUpgradeInfoToScienceDatabase(std::string_view template_key) {
  const std::string ship_yard_name = env_._("scienceDB", kShipYard);
  Entity ship_yard;
  if (const auto found = env_.queryScienceDatabase(ship_yard_name)) {
    ship_yard = *found;
  } else {
    ship_yard = env_.ScienceDatabase().setName(ship_yard_name);
    ship_yard.setLongDescription(env_._("scienceDB", kShipYardDescription));
  }
  if (ship_yard.getEntryByName(template_key) || !globals_.upgrade_path) return;
  const auto path = globals_.upgrade_path->find(template_key);
  if (path == globals_.upgrade_path->end()) return;
  const TemplateUpgradePath& entry = path->second;

  const Entity template_entry = *ship_yard.addEntry(template_key);
  const auto look = std::find_if(kTemplateLooks.begin(), kTemplateLooks.end(),
                                 [&](const TemplateLook& row) { return row.key == template_key; });
  if (look == kTemplateLooks.end()) return;
  const PageWriter writer(env_, entry);
  template_entry.setLongDescription(writer.tr(look->description)).setModelDataName(look->model).setImage(look->image);

  forEachSystem(entry, [&](UpgradeSystem system, const auto& list) {
    const SystemTexts& texts = kSystemTexts[static_cast<std::size_t>(system)];
    const Entity system_entry = *template_entry.addEntry(writer.tr(texts.entry));
    system_entry.setLongDescription(writer.fmt(texts.description, template_key))
        .setModelDataName(look->model)
        .setImage(look->image);
    for (int n = 1; n <= list.count(); ++n) {
      const std::string page_name = writer.fmt("Level %2i", n);
      const Entity page = *system_entry.addEntry(page_name);
      page.setModelDataName(look->model).setImage(look->image);
      std::string description = writer.fmt(texts.first_sentence, page_name);
      if (const auto* next = list.level(n + 1)) {
        description = writer.fmt(texts.next_level, description, n + 1, next->desc.value_or(""));
      }
      page.setLongDescription(description);
      writer.pairs(page, *list.level(n));
    }
  });
}

}  // namespace tarnholm::upgrades
