// Call signs of the mission's own making, a faction word or a letter followed by one running
// number, and the first step of the main plot, which gives the crews their orders.
#include "host/format.h"
#include "libs/mission_kit/random_picks.h"
#include "scenarios/scenario_54_patrol/patrol_duty.h"

namespace tarnholm {

std::string PatrolDuty::generateCallSign(std::optional<std::string_view> prefix,
                                         std::optional<std::string_view> faction) {
  std::string head;
  if (!faction) {
    head = prefix ? std::string(*prefix) : generateCallSignPrefix();
  } else {
    head = getFactionPrefix(*faction);
    if (prefix) head += " " + std::string(*prefix);
  }
  suffix_index += scriptIrandom(1, 3);
  if (suffix_index > 999) suffix_index = 1;
  return head + std::to_string(suffix_index);
}

void PatrolDuty::fillPrefixPool() {
  for (char letter = 'A'; letter <= 'Z'; ++letter) call_sign_prefix_pool->push_back(letter);
}

std::string PatrolDuty::generateCallSignPrefix(std::optional<int> length) {
  if (!call_sign_prefix_pool) {
    call_sign_prefix_pool.emplace();
    prefix_length += 1;
    if (prefix_length > 3) prefix_length = 1;
    fillPrefixPool();
  }
  std::string letters;
  for (int i = 0; i < length.value_or(prefix_length); ++i) {
    if (call_sign_prefix_pool->empty()) fillPrefixPool();
    letters += *tableRemoveRandom(*this, *call_sign_prefix_pool);
  }
  return letters;
}

std::string PatrolDuty::getFactionPrefix(std::string_view faction) {
  std::optional<std::vector<std::string>>* pool = nullptr;
  std::span<const std::string_view> names;
  if (faction == "Radadir") {
    pool = &radadir_names;
    names = patrol::radadirNames();
  } else if (faction == "Dizede") {
    pool = &dizede_names;
    names = patrol::dizedeNames();
  } else if (faction == "Ghosts") {
    pool = &ghosts_names;
    names = patrol::ghostsNames();
  } else if (faction == "Independent") {
    pool = &independent_names;
    names = patrol::independentNames();
  } else {
    return generateCallSignPrefix();
  }
  if (!*pool || (*pool)->empty()) pool->emplace(names.begin(), names.end());
  return *tableRemoveRandom(*this, **pool);
}

void PatrolDuty::initialOrderMessage(double) {
  plot1 = &PatrolDuty::patrolVelmoraUtopiaPlanitiaTesquith;
  if (mission.difficultyLevel() > 0.5) plot11 = &PatrolDuty::jumpStart;
  for (const Entity ship : slotShips(*this, kSlots)) {
    ship.addToShipLog(format(_("goal-shipLog",
                               "Welcome to the delta quadrant, %s. The independent stations in the "
                               "area outnumber the human naval stations, but they all rely on us to "
                               "protect them."),
                             ship.getCallSign()),
                      "Magenta");
    ship.addToShipLog(
        _("goal-shipLog",
          "Your job is to patrol between the three major human naval stations: Velmora, Utopia Planitia and "
          "Tesquith. Dock with each of them; our automated systems will extract your routes and track the progress "
          "of your patrol. Your primary objective is to watch for enemy ships, intercept them and keep them from "
          "destroying the three patrol stations. Your secondary objective is to protect the other stations of the "
          "area, which enemies may harass. Spread goodwill: this quadrant grows fast and is worth a great deal, "
          "and our enemies want to claim it for themselves."),
        "Magenta");
  }
}

}  // namespace tarnholm
