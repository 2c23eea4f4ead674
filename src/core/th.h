#pragma once

#include <array>
#include <string_view>

/// Names for the fixed values that scripts pass to the host and to the object interface, each
/// group also as a list in a fixed order.
namespace tarnholm::th {

/// Player-ship indices run from 1 to this.
inline constexpr int MAX_PLAYER_SHIPS = 32;

inline constexpr std::string_view MISSILE_HOMING = "Homing";
inline constexpr std::string_view MISSILE_NUKE = "Nuke";
inline constexpr std::string_view MISSILE_MINE = "Mine";
inline constexpr std::string_view MISSILE_EMP = "EMP";
inline constexpr std::string_view MISSILE_HVLI = "HVLI";

inline constexpr std::string_view SYS_REACTOR = "reactor";
inline constexpr std::string_view SYS_BEAMWEAPONS = "beamweapons";
inline constexpr std::string_view SYS_MISSILESYSTEM = "missilesystem";
inline constexpr std::string_view SYS_MANEUVER = "maneuver";
inline constexpr std::string_view SYS_IMPULSE = "impulse";
inline constexpr std::string_view SYS_WARP = "warp";
inline constexpr std::string_view SYS_JUMPDRIVE = "jumpdrive";
inline constexpr std::string_view SYS_FRONTSHIELD = "frontshield";
inline constexpr std::string_view SYS_REARSHIELD = "rearshield";

inline constexpr std::string_view SS_NOT_SCANNED = "notscanned";
inline constexpr std::string_view SS_FRIEND_OR_FOE_IDENTIFIED = "friendorfoeidentified";
inline constexpr std::string_view SS_SIMPLE_SCAN = "simplescan";
inline constexpr std::string_view SS_FULL_SCAN = "fullscan";

inline constexpr std::string_view ALERT_NORMAL = "Normal";
inline constexpr std::string_view ALERT_YELLOW = "YELLOW ALERT";
inline constexpr std::string_view ALERT_RED = "RED ALERT";

inline constexpr std::string_view SC_NONE = "none";
inline constexpr std::string_view SC_SIMPLE = "simple";
inline constexpr std::string_view SC_NORMAL = "normal";
inline constexpr std::string_view SC_ADVANCED = "advanced";

inline constexpr std::string_view HG_Mine = "mines";
inline constexpr std::string_view HG_Lights = "lights";
inline constexpr std::string_view HG_All = "all";

inline constexpr std::array<std::string_view, 5> MISSILE_TYPES{MISSILE_HOMING, MISSILE_NUKE, MISSILE_MINE,
                                                               MISSILE_EMP, MISSILE_HVLI};
inline constexpr std::array<std::string_view, 9> SYSTEMS{SYS_REACTOR,   SYS_BEAMWEAPONS, SYS_MISSILESYSTEM,
                                                         SYS_MANEUVER,  SYS_IMPULSE,     SYS_WARP,
                                                         SYS_JUMPDRIVE, SYS_FRONTSHIELD, SYS_REARSHIELD};
inline constexpr std::array<std::string_view, 4> SCANNED_STATES{SS_NOT_SCANNED, SS_FRIEND_OR_FOE_IDENTIFIED,
                                                                SS_SIMPLE_SCAN, SS_FULL_SCAN};
inline constexpr std::array<std::string_view, 3> ALERT_LEVELS{ALERT_NORMAL, ALERT_YELLOW, ALERT_RED};
inline constexpr std::array<std::string_view, 4> SCANNING_COMPLEXITIES{SC_NONE, SC_SIMPLE, SC_NORMAL, SC_ADVANCED};
inline constexpr std::array<std::string_view, 3> HACKING_GAMES{HG_Mine, HG_Lights, HG_All};

}  // namespace tarnholm::th
