#pragma once

#include <span>
#include <string_view>

#include "libs/comms_library/fail_reasons.h"
#include "libs/mission_kit/player_ship_stats.h"
#include "libs/mission_kit/ship_name_pool.h"
#include "scenarios/scenario_29_surf/wave_defence.h"

namespace tarnholm::wave_defence {

/// The enemy ship kinds of plain waves and sub-waves, weakest first.
std::span<const WaveDefence::ShipTemplate> shipTemplates();
/// Formation leaders, strongest first.
std::span<const WaveDefence::ShipTemplate> leaderTemplates();
/// Formations, strongest first.
std::span<const WaveDefence::FormationRow> formList();
/// The follower slots of a formation shape, in the order they are filled.
std::span<const WaveDefence::FollowerSlot> flyFormation(std::string_view shape);
/// The player ship templates' strengths.
std::span<const PlayerShipStats> playerShipStats();
/// The call-sign lists per player ship template, then the `kLeftovers`.
std::span<const ShipNameList> playerShipNames();
/// The three reasons for lacking the docking service ("energy", "hull", "restock_probes").
std::span<const FailReason> missionReasons(std::string_view service);

}  // namespace tarnholm::wave_defence
