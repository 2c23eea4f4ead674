#pragma once

#include <optional>
#include <string_view>

namespace tarnholm {

/// Texts that the system normalises: each enum parses every accepted spelling and prints the one
/// read-back spelling.

enum class PhysicsType { Static, Dynamic, Sensor };
/// "static", "dynamic", "sensor", in any letter case.
std::optional<PhysicsType> parsePhysicsType(std::string_view text);
std::string_view text(PhysicsType type);

enum class ScanState { None, FriendOrFoeIdentified, Simple, Full };
/// "none"/"notscanned", "friendorfoeidentified", "simple"/"simplescan", "full"/"fullscan".
std::optional<ScanState> parseScanState(std::string_view text);
/// "none", "friendorfoeidentified", "simple", "full".
std::string_view text(ScanState state);

enum class CommsState { Inactive, Opening, Hailed, HailedGm, Failed, Broken, Closed, Open, OpenGm, OpenPlayer };
std::optional<CommsState> parseCommsState(std::string_view text);
std::string_view text(CommsState state);

enum class AiOrder {
  Idle,
  Roaming,
  Retreat,
  StandGround,
  DefendLocation,
  DefendTarget,
  FlyFormation,
  FlyTowards,
  FlyTowardsBlind,
  Attack,
  Dock,
};
/// The order names as the order methods write them ("idle", "fly towards (ignore all)",
/// "Fly in formation" ...), in any letter case.
std::optional<AiOrder> parseAiOrder(std::string_view text);
/// The display name that `getOrder` returns ("Idle", "Defend Location" ...).
std::string_view displayName(AiOrder order);

enum class AlertLevel { Normal, Yellow, Red };
/// "Normal", "YELLOW ALERT", "RED ALERT" (and "normal", "yellow", "red"), in any letter case.
std::optional<AlertLevel> parseAlertLevel(std::string_view text);
std::string_view text(AlertLevel level);

enum class DockingState { NotDocking, Docking, Docked };
std::string_view text(DockingState state);

/// Letter-case-blind equality of two texts (ASCII).
bool equalsIgnoreCase(std::string_view a, std::string_view b);

}  // namespace tarnholm
