#include "libs/mission_state.h"

#include "libs/faction_call_signs/call_sign_pools.h"
#include "libs/upgrade_paths/upgrade_path_table.h"

namespace tarnholm {

MissionState::MissionState()
    : upgrades_(std::make_unique<upgrades::UpgradeGlobals>()), call_sign_pools_(std::make_unique<CallSignPools>()) {}

MissionState::~MissionState() = default;

}  // namespace tarnholm
