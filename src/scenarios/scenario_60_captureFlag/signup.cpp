// Sign-up while paused: every crew ship of an odd slot gets a Radadir twin of its template in the
// even slot after it, and both stand at their slots' starts, set up.
//
// The host puts a new player ship in the first free slot. A twin is therefore made only when its
// slot is the first free one, so that it lands there; while a slot below it is free the pair waits
// for the crews to fill that slot. A crew ship that the host put in an even slot (two ships made
// in one paused tick) becomes that slot's Radadir ship: placed and set up like a twin, with the
// template its crew chose.
#include <cstddef>

#include "scenarios/scenario_60_captureFlag/capture_flag.h"

namespace tarnholm {

namespace {

// The first slot without a ship, 0 when every slot holds one.
int firstFreeSlot(const CaptureFlag& game) {
  for (int slot = 1; slot <= CaptureFlag::kSlots; ++slot) {
    if (!game.getPlayerShip(slot)) return slot;
  }
  return 0;
}

}  // namespace

Entity CaptureFlag::createTwinPlayer(Entity twin, int player_index) {
  const std::string type_name = twin.getTypeName().value_or("");
  const std::size_t slot = static_cast<std::size_t>(player_index);
  const Entity ship = PlayerSpaceship()
                          .setFaction("Radadir")
                          .setTemplate(type_name)
                          .setPosition(playerStartX[slot], playerStartY[slot])
                          .setHeading(player_start_heading[slot])
                          .commandTargetRotation(player_start_rotation[slot]);
  setPlayer(ship, player_index);
  return ship;
}

void CaptureFlag::manageAddingNewPlayerShips() {
  int player_count = 0;
  for (int k = 1; k < kSlots; k += 2) {
    const std::size_t odd = static_cast<std::size_t>(k);
    const std::size_t even = odd + 1;
    p[odd] = getPlayerShip(k);
    if (!p[odd]) continue;
    p[even] = getPlayerShip(k + 1);
    if (!p[even]) {
      if (firstFreeSlot(*this) != k + 1) continue;
      p[even] = createTwinPlayer(*p[odd], k + 1);
    } else if (!recordOf(*p[even])->nameAssigned) {
      p[even]->setFaction("Radadir")
          .setPosition(playerStartX[even], playerStartY[even])
          .setHeading(player_start_heading[even])
          .commandTargetRotation(player_start_rotation[even]);
      setPlayer(*p[even], k + 1);
    }
    if (!recordOf(*p[odd])->nameAssigned) {
      p[odd]->setPosition(playerStartX[odd], playerStartY[odd])
          .setHeading(player_start_heading[odd])
          .commandTargetRotation(player_start_rotation[odd]);
      setPlayer(*p[odd], k);
    }
    player_count = k + 1;
    human_player_names[p[odd]->getCallSign()] = *p[odd];
    radadir_player_names[p[even]->getCallSign()] = *p[even];
  }
  if (!wingSquadronNames || player_count == 0) return;
  const std::vector<std::string>& names = player_wing_names.at(player_count);
  for (int j = 1; j <= player_count; ++j) {
    // A pair missing in the middle leaves its names unused.
    const std::optional<Entity> ship = getPlayerShip(j);
    if (!ship) continue;
    const std::string& name = names[static_cast<std::size_t>(j - 1)];
    ship->setCallSign(name);
    (teamOfSlot(j) == 0 ? human_player_names : radadir_player_names)[name] = *ship;
  }
}

}  // namespace tarnholm
