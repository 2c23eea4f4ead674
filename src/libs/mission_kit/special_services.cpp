#include "libs/mission_kit/special_services.h"

namespace tarnholm {

namespace {

constexpr SpecialService kSpecialServices[] = {
    {&CommsData::jump_overcharge, "May overcharge jump drive"},
    {&CommsData::probe_launch_repair, "May repair probe launch system"},
    {&CommsData::hack_repair, "May repair hacking system"},
    {&CommsData::scan_repair, "May repair scanners"},
    {&CommsData::combat_maneuver_repair, "May repair combat maneuver"},
    {&CommsData::self_destruct_repair, "May repair self destruct system"},
};

}  // namespace

std::span<const SpecialService> specialServices() { return kSpecialServices; }

}  // namespace tarnholm
