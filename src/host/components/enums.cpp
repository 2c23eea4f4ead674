#include "host/components/enums.h"

#include <array>
#include <cctype>
#include <utility>

namespace tarnholm {
namespace {

template <class E, std::size_t N>
std::optional<E> lookup(const std::array<std::pair<std::string_view, E>, N>& table, std::string_view text) {
  for (const auto& [name, value] : table) {
    if (equalsIgnoreCase(name, text)) return value;
  }
  return std::nullopt;
}

}  // namespace

bool equalsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  }
  return true;
}

std::optional<PhysicsType> parsePhysicsType(std::string_view t) {
  static constexpr std::array<std::pair<std::string_view, PhysicsType>, 3> kTable{{
      {"static", PhysicsType::Static}, {"dynamic", PhysicsType::Dynamic}, {"sensor", PhysicsType::Sensor}}};
  return lookup(kTable, t);
}

std::string_view text(PhysicsType type) {
  switch (type) {
    case PhysicsType::Static: return "static";
    case PhysicsType::Dynamic: return "dynamic";
    case PhysicsType::Sensor: return "sensor";
  }
  return "dynamic";
}

std::optional<ScanState> parseScanState(std::string_view t) {
  static constexpr std::array<std::pair<std::string_view, ScanState>, 6> kTable{{
      {"none", ScanState::None},
      {"notscanned", ScanState::None},
      {"friendorfoeidentified", ScanState::FriendOrFoeIdentified},
      {"simple", ScanState::Simple},
      {"simplescan", ScanState::Simple},
      {"full", ScanState::Full},
  }};
  if (equalsIgnoreCase(t, "fullscan")) return ScanState::Full;
  return lookup(kTable, t);
}

std::string_view text(ScanState state) {
  switch (state) {
    case ScanState::None: return "none";
    case ScanState::FriendOrFoeIdentified: return "friendorfoeidentified";
    case ScanState::Simple: return "simple";
    case ScanState::Full: return "full";
  }
  return "none";
}

namespace {
constexpr std::array<std::pair<std::string_view, CommsState>, 10> kCommsStates{{
    {"inactive", CommsState::Inactive},
    {"opening", CommsState::Opening},
    {"hailed", CommsState::Hailed},
    {"hailed_gm", CommsState::HailedGm},
    {"failed", CommsState::Failed},
    {"broken", CommsState::Broken},
    {"closed", CommsState::Closed},
    {"open", CommsState::Open},
    {"open_gm", CommsState::OpenGm},
    {"open_player", CommsState::OpenPlayer},
}};

constexpr std::array<std::pair<std::string_view, AiOrder>, 11> kOrderNames{{
    {"idle", AiOrder::Idle},
    {"roaming", AiOrder::Roaming},
    {"retreat", AiOrder::Retreat},
    {"stand ground", AiOrder::StandGround},
    {"defend location", AiOrder::DefendLocation},
    {"defend target", AiOrder::DefendTarget},
    {"fly in formation", AiOrder::FlyFormation},
    {"fly towards", AiOrder::FlyTowards},
    {"fly towards (ignore all)", AiOrder::FlyTowardsBlind},
    {"attack", AiOrder::Attack},
    {"dock", AiOrder::Dock},
}};
}  // namespace

std::optional<CommsState> parseCommsState(std::string_view t) { return lookup(kCommsStates, t); }

std::string_view text(CommsState state) {
  for (const auto& [name, value] : kCommsStates) {
    if (value == state) return name;
  }
  return "inactive";
}

std::optional<AiOrder> parseAiOrder(std::string_view t) { return lookup(kOrderNames, t); }

std::string_view displayName(AiOrder order) {
  switch (order) {
    case AiOrder::Idle: return "Idle";
    case AiOrder::Roaming: return "Roaming";
    case AiOrder::Retreat: return "Retreat";
    case AiOrder::StandGround: return "Stand Ground";
    case AiOrder::DefendLocation: return "Defend Location";
    case AiOrder::DefendTarget: return "Defend Target";
    case AiOrder::FlyFormation: return "Fly in formation";
    case AiOrder::FlyTowards: return "Fly towards";
    case AiOrder::FlyTowardsBlind: return "Fly towards (ignore all)";
    case AiOrder::Attack: return "Attack";
    case AiOrder::Dock: return "Dock";
  }
  return "Idle";
}

std::optional<AlertLevel> parseAlertLevel(std::string_view t) {
  static constexpr std::array<std::pair<std::string_view, AlertLevel>, 6> kTable{{
      {"Normal", AlertLevel::Normal},
      {"YELLOW ALERT", AlertLevel::Yellow},
      {"RED ALERT", AlertLevel::Red},
      {"yellow", AlertLevel::Yellow},
      {"red", AlertLevel::Red},
      {"normal", AlertLevel::Normal},
  }};
  return lookup(kTable, t);
}

std::string_view text(AlertLevel level) {
  switch (level) {
    case AlertLevel::Normal: return "Normal";
    case AlertLevel::Yellow: return "YELLOW ALERT";
    case AlertLevel::Red: return "RED ALERT";
  }
  return "Normal";
}

std::string_view text(DockingState state) {
  switch (state) {
    case DockingState::NotDocking: return "none";
    case DockingState::Docking: return "docking";
    case DockingState::Docked: return "docked";
  }
  return "none";
}

}  // namespace tarnholm
