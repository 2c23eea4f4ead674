// The hiding time: slots 1 and 2 mark their team's flag position, slots 1 to 8 mark decoys, all
// inside their flag zones; a ship on the other team's side is destroyed.
#include <cmath>
#include <cstddef>

#include "host/format.h"
#include "scenarios/scenario_60_captureFlag/capture_flag.h"

namespace tarnholm {

namespace {

constexpr int kButtonSlots = 8;
// The decoy numbers that slots 1 to 8 have drop callbacks for.
constexpr int kFirstDecoyOfSlot[kButtonSlots + 1] = {0, 1, 1, 1, 1, 2, 2, 3, 3};

}  // namespace

void CaptureFlag::initializeDroneButtonFunctionTables() {
  for (int slot = 1; slot <= kButtonSlots; ++slot) {
    for (int number = kFirstDecoyOfSlot[slot]; number <= kDecoysPerTeam; ++number) {
      drop_decoy_functions[static_cast<std::size_t>(slot)][static_cast<std::size_t>(number)] = true;
    }
  }
}

bool CaptureFlag::insideFlagZone(int team, Vec2 at) const {
  const bool inside_x = team == 0 ? at.x > -boundary : at.x < boundary;
  return inside_x && at.y > -boundary / 2 && at.y < boundary / 2;
}

void CaptureFlag::placeFlagsPhase() {
  timeDivision = "hide";
  if (stationZebra.isValid()) {
    const double left = gameTimeLimit - hideEnd();
    stationZebra.setCallSign(format(_("callsign-station", "Hide flag %i:%.1f"),
                                    static_cast<long long>(std::floor(left / 60)), std::fmod(left, 60)));
  }
  for (int slot = 1; slot <= kSlots; ++slot) {
    const std::optional<Entity>& ship = p[static_cast<std::size_t>(slot)];
    if (!ship || !ship->isValid()) continue;
    const int team = teamOfSlot(slot);
    const Vec2 at = ship->getPosition().value_or(Vec2{});
    if (team == 0 ? at.x > 0 : at.x < 0) {
      ship->destroy();
      continue;
    }
    if (slot > kButtonSlots || (slot > 2 && difficulty < 1)) continue;
    const bool inside = insideFlagZone(team, at);
    if (slot <= 2) {
      if (inside) {
        setFlagButton(team);
      } else {
        removeFlagButton(team);
      }
    }
    if (inside) {
      decoyAllocation(slot, *ship);
    } else {
      removeDecoyButton(ship);
    }
  }
}

void CaptureFlag::decoyAllocation(int slot, Entity ship) {
  const auto registered = [&](int k) { return p[static_cast<std::size_t>(k)].has_value(); };
  const auto offer = [&](int number) { setDecoyButton(ship, slot, number); };
  const int pair = (slot + 1) / 2;
  if (registered(7)) {
    if (pair > 1) offer(pair - 1);
    return;
  }
  if (pair == 1) {
    offer(1);
    if (!registered(3)) {
      offer(2);
      offer(3);
    }
  } else if (pair == 2) {
    offer(2);
    if (!registered(5)) offer(3);
  } else if (pair == 3) {
    offer(3);
  }
}

void CaptureFlag::setFlagButton(int team) {
  const std::size_t t = static_cast<std::size_t>(team);
  const std::optional<Entity>& ship = p[t + 1];
  if (pFlagButton[t] || pFlagDrop[t] || !ship) return;
  const std::string weapons_key = team == 0 ? "p1FlagButton" : "p2FlagButton";
  const std::string tactical_key = weapons_key + "T";
  ship->addCustomButton("Weapons", weapons_key, _("flag-buttonWeapons", "Drop flag"), [this, team] { dropFlag(team); });
  ship->addCustomButton("Tactical", tactical_key, _("flag-buttonTactical", "Drop flag"), [this, team] { dropFlag(team); });
  pFlagButton[t] = weapons_key;
  pFlagButtonT[t] = tactical_key;
}

void CaptureFlag::removeFlagButton(int team) {
  const std::size_t t = static_cast<std::size_t>(team);
  if (!pFlagButton[t]) return;
  if (const std::optional<Entity>& ship = p[t + 1]) {
    ship->removeCustom(*pFlagButton[t]);
    ship->removeCustom(*pFlagButtonT[t]);
  }
  pFlagButton[t].reset();
  pFlagButtonT[t].reset();
}

void CaptureFlag::dropFlag(int team) {
  const std::size_t t = static_cast<std::size_t>(team);
  const std::optional<Entity> ship = p[t + 1];
  if (!ship || !ship->isValid()) return;
  pFlagDrop[t] = true;
  pFlagPos[t] = ship->getPosition();
  removeFlagButton(team);
  const std::string_view text = "Flag position recorded. Flag will be placed here when preparation period complete";
  const std::string prefix = team == 0 ? "p1" : "p2";
  if (ship->hasPlayerAtPosition("Weapons")) {
    ship->addCustomMessage("Weapons", prefix + "FlagDroppedMsg", _("flag-msgWeapons", text));
  }
  if (ship->hasPlayerAtPosition("Tactical")) {
    ship->addCustomMessage("Tactical", prefix + "FlagDroppedMsgT", _("flag-msgTactical", text));
  }
}

void CaptureFlag::setDecoyButton(Entity p_ship, int player_index, int decoy_number) {
  ShipRecord& record = *recordOf(p_ship);
  if (!record.decoy_drop) record.decoy_drop.emplace();
  if (!record.decoy_button) record.decoy_button.emplace();
  const std::string call_sign = p_ship.getCallSign();
  const std::string weapons_key = format("%s%iDecoyButtonWeapons", call_sign, decoy_number);
  if (record.decoy_button->contains(weapons_key) || record.decoy_drop->contains(decoy_number)) return;
  if (!drop_decoy_functions[static_cast<std::size_t>(player_index)][static_cast<std::size_t>(decoy_number)]) return;
  const auto drop = [this, player_index, decoy_number] {
    const std::optional<Entity> ship = p[static_cast<std::size_t>(player_index)];
    if (!ship || !ship->isValid()) return;
    ShipRecord& dropper = *recordOf(*ship);
    // Slots 7 and 8 only ever mark decoy 3, so theirs starts afresh.
    if (!dropper.decoy_drop || player_index >= 7) dropper.decoy_drop.emplace();
    (*dropper.decoy_drop)[decoy_number] = true;
    decoyPos[static_cast<std::size_t>(teamOfSlot(player_index))][static_cast<std::size_t>(decoy_number)] =
        dropDecoy(*ship, decoy_number);
  };
  const std::string tactical_key = format("%s%iDecoyButtonTactical", call_sign, decoy_number);
  p_ship.addCustomButton("Weapons", weapons_key, format(_("decoy-buttonWeapons", "Drop Decoy %i"), decoy_number), drop);
  (*record.decoy_button)[weapons_key] = call_sign;
  p_ship.addCustomButton("Tactical", tactical_key, format(_("decoy-buttonTactical", "Drop Decoy %i"), decoy_number),
                         drop);
  (*record.decoy_button)[tactical_key] = call_sign;
}

void CaptureFlag::removeDecoyButton(std::optional<Entity> p_ship) {
  if (!p_ship || !p_ship->isValid()) return;
  ShipRecord& record = *recordOf(*p_ship);
  if (!record.decoy_button) return;
  for (const auto& [key, call_sign] : *record.decoy_button) p_ship->removeCustom(key);
  record.decoy_button->clear();
}

Vec2 CaptureFlag::dropDecoy(Entity p_ship, int decoy_number) {
  const Vec2 at = p_ship.getPosition().value_or(Vec2{});
  removeDecoyButton(p_ship);
  const std::string_view text = "Decoy position recorded. Decoy will be placed here when preparation period complete";
  const std::string call_sign = p_ship.getCallSign();
  if (p_ship.hasPlayerAtPosition("Weapons")) {
    p_ship.addCustomMessage("Weapons", format("%s%iDecoyDroppedMessageWeapons", call_sign, decoy_number),
                            _("decoy-msgWeapons", text));
  }
  if (p_ship.hasPlayerAtPosition("Tactical")) {
    p_ship.addCustomMessage("Tactical", format("%s%iDecoyDroppedMessageTactical", call_sign, decoy_number),
                            _("decoy-msgTactical", text));
  }
  return at;
}

}  // namespace tarnholm
