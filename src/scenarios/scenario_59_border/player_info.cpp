// Each player ship's name, and in turn a line of its data, on its helm, weapons and engineering
// consoles, and the GM's menu that switches them.
#include <array>
#include <cmath>

#include "host/format.h"
#include "host/players.h"
#include "libs/mission_kit/player_ships.h"
#include "scenarios/scenario_59_border/border_war.h"

namespace tarnholm {

using namespace border;

namespace {

constexpr double kNameSeconds = 5;
constexpr double kDataSeconds = 3;
constexpr int kCountedBeams = 16;

// A console that can show the line: its switch, its crew position and the key of its line.
struct InfoConsole {
  std::optional<bool> PlayerFields::*shown;
  std::string_view position;
  std::string_view key;
  std::optional<std::string> PlayerFields::*key_field;
  std::string_view caption;
};

constexpr std::array<InfoConsole, 3> kInfoConsoles{{
    {&PlayerFields::show_name_helm, "Helms", "name_helm", &PlayerFields::name_helm, "%s Helm"},
    {&PlayerFields::show_name_weapons, "Weapons", "name_weapons", &PlayerFields::name_weapons, "%s Weapons"},
    {&PlayerFields::show_name_engineer, "Engineering", "name_engineer", &PlayerFields::name_engineer, "%s Engineer"},
}};

int whole(double value) { return static_cast<int>(value); }

}  // namespace

void BorderWar::showPlayerInfoOnConsole(double delta, Entity p) {
  PlayerFields& fields = fieldsOf(p);
  if (!show_player_info) {
    for (const InfoConsole& console : kInfoConsoles) {
      if (!(fields.*console.key_field)) continue;
      p.removeCustom(*(fields.*console.key_field));
      (fields.*console.key_field).reset();
    }
    return;
  }
  if (!fields.player_info_timer) fields.player_info_timer = delta + kNameSeconds;
  *fields.player_info_timer -= delta;
  if (*fields.player_info_timer >= 0) return;
  if (show_only_player_name || fields.name_toggle.value_or(true)) {
    placePlayerInfo(p, p.getCallSign());
    if (!show_only_player_name) fields.name_toggle = false;
    fields.player_info_timer = delta + kNameSeconds;
    return;
  }
  info_choice = info_choice + 1 > info_choice_max ? 1 : info_choice + 1;
  std::string line;
  const std::optional<std::string> type_name = p.getTypeName();
  if (info_choice == 2) {
    line = format("Hull: %i/%i", whole(p.getHull()), whole(p.getHullMax()));
  } else if (info_choice == 3) {
    line = p.getShieldCount() == 1
               ? format("%s%i/%i", "Shield: ", whole(p.getShieldLevel(0)), whole(p.getShieldMax(0)))
               : format("%sF:%i/%i R:%i/%i", "Shield: ", whole(p.getShieldLevel(0)), whole(p.getShieldMax(0)),
                        whole(p.getShieldLevel(1)), whole(p.getShieldMax(1)));
  } else if (info_choice == 4) {
    int beams = 0;
    for (int i = 0; i < kCountedBeams; ++i) beams += p.getBeamWeaponRange(i) > 0 ? 1 : 0;
    line = format("Beams: %i, Tubes: %i", beams, p.getWeaponTubeCount());
  } else if (info_choice == 5 && type_name) {
    line = format("Type: %s", *type_name);
    print(line);
  } else {
    line = format("Repair Crew: %i", p.getRepairCrewCount());
    if (info_choice == 1 && fields.maxRepairCrew) line = format("%s/%i", line, *fields.maxRepairCrew);
  }
  placePlayerInfo(p, line);
  fields.name_toggle = true;
  fields.player_info_timer = delta + kDataSeconds;
}

void BorderWar::placePlayerInfo(Entity p, std::string_view text) {
  PlayerFields& fields = fieldsOf(p);
  for (const InfoConsole& console : kInfoConsoles) {
    if ((fields.*console.shown).value_or(false)) {
      if (!p.hasPlayerAtPosition(console.position)) continue;
      p.addCustomInfo(console.position, console.key, text);
      fields.*console.key_field = std::string(console.key);
    } else if (fields.*console.key_field) {
      p.removeCustom(*(fields.*console.key_field));
      (fields.*console.key_field).reset();
    }
  }
}

void BorderWar::setShowPlayerInfo() {
  clearGMFunctions();
  addGMFunction(_("buttonGM", "-From Player Info"), [this] { mainGMButtons(); });
  const auto choice = [this](std::string_view caption, bool chosen, auto choose) {
    const std::string text = _("buttonGM", caption);
    addGMFunction(chosen ? format("%s*", text) : text, [this, choose] {
      choose();
      setShowPlayerInfo();
    });
  };
  choice("Show Info", show_player_info, [this] { show_player_info = true; });
  choice("Omit Info", !show_player_info, [this] { show_player_info = false; });
  choice("Only Name", show_only_player_name, [this] { show_only_player_name = true; });
  choice("More than Name", !show_only_player_name, [this] { show_only_player_name = false; });
  if (!show_player_info) return;
  for (const Entity p : PlayerSlots(*this)) {
    PlayerFields& fields = fieldsOf(p);
    if (!fields.show_name_helm) fields.show_name_helm = true;
    for (const InfoConsole& console : kInfoConsoles) {
      const bool on = (fields.*console.shown).value_or(false);
      const std::string caption = format(_("buttonGM", console.caption), p.getCallSign());
      addGMFunction(on ? caption + "*" : caption, [this, ship = p, shown = console.shown] {
        if (ship.isValid()) {
          std::optional<bool>& flag = fieldsOf(ship).*shown;
          flag = !flag.value_or(false);
        }
        setShowPlayerInfo();
      });
    }
  }
}

}  // namespace tarnholm
