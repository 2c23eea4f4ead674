#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/callbacks.h"
#include "core/entity_handle.h"
#include "host/components/enums.h"
#include "core/fields.h"
#include "core/math_types.h"

namespace tarnholm {

// Radar and scanning.

/// "radar_trace": how the entity shows on radar.
struct RadarTrace {
  static constexpr std::string_view kName = "radar_trace";
  std::string icon;
  double radius = 0.0;
  double min_size = 0.0;
  double max_size = 0.0;
  Color color{255, 255, 255, 255};
  bool rotate = false;
  bool color_by_faction = false;
  bool arrow_if_not_scanned = false;
  bool blend_add = false;
  static constexpr auto fields() {
    using R = RadarTrace;
    return fieldList(field<R>("icon", &R::icon), field<R>("radius", &R::radius),
                      field<R>("min_size", &R::min_size), field<R>("max_size", &R::max_size),
                      field<R>("color", &R::color), field<R>("rotate", &R::rotate),
                      field<R>("color_by_faction", &R::color_by_faction),
                      field<R>("arrow_if_not_scanned", &R::arrow_if_not_scanned),
                      field<R>("blend_add", &R::blend_add));
  }
};

/// "radar_signature": the bands on the science screen's raw signal ring, stored unchanged.
struct RadarSignature {
  static constexpr std::string_view kName = "radar_signature";
  double gravity = 0.0;
  double electrical = 0.0;
  double biological = 0.0;
  static constexpr auto fields() {
    using R = RadarSignature;
    return fieldList(field<R>("gravity", &R::gravity), field<R>("electrical", &R::electrical),
                      field<R>("biological", &R::biological));
  }
};

/// "dynamic_radar_signature": what a ship emits at the moment; kept by the host.
struct DynamicRadarSignature {
  static constexpr std::string_view kName = "dynamic_radar_signature";
  double gravity = 0.0;
  double electrical = 0.0;
  double biological = 0.0;
  static constexpr auto fields() {
    using R = DynamicRadarSignature;
    return fieldList(field<R>("gravity", &R::gravity), field<R>("electrical", &R::electrical),
                      field<R>("biological", &R::biological));
  }
};

/// "radar_block": blocks radar sight into and through this radius.
struct RadarBlock {
  static constexpr std::string_view kName = "radar_block";
  double range = 0.0;
  static constexpr auto fields() { return fieldList(field<RadarBlock>("range", &RadarBlock::range)); }
};

/// "never_radar_blocked" (presence).
struct NeverRadarBlocked {
  static constexpr std::string_view kName = "never_radar_blocked";
  static constexpr auto fields() { return fieldList(); }
};

/// "share_short_range_radar" (presence).
struct ShareShortRangeRadar {
  static constexpr std::string_view kName = "share_short_range_radar";
  static constexpr auto fields() { return fieldList(); }
};

/// "long_range_radar": a player ship's radar ranges.
struct LongRangeRadar {
  static constexpr std::string_view kName = "long_range_radar";
  double long_range = 0.0;
  double short_range = 0.0;
  static constexpr auto fields() {
    return fieldList(field<LongRangeRadar>("long_range", &LongRangeRadar::long_range),
                      field<LongRangeRadar>("short_range", &LongRangeRadar::short_range));
  }
};

/// "allow_radar_link": a probe that its owner's science officer may link to.
struct AllowRadarLink {
  static constexpr std::string_view kName = "allow_radar_link";
  EntityHandle owner;
  static constexpr auto fields() { return fieldList(field<AllowRadarLink>("owner", &AllowRadarLink::owner)); }
};

/// "radar_link": a player ship's link to a probe.
struct RadarLink {
  static constexpr std::string_view kName = "radar_link";
  EntityPairCallback on_link;
  EntityPairCallback on_unlink;
  static constexpr auto fields() {
    return fieldList(field<RadarLink>("on_link", &RadarLink::on_link),
                      field<RadarLink>("on_unlink", &RadarLink::on_unlink));
  }
};

struct ScanStateEntry {
  EntityHandle faction;
  ScanState state = ScanState::None;
  static constexpr auto fields() {
    return fieldList(field<ScanStateEntry>("faction", &ScanStateEntry::faction),
                      field<ScanStateEntry>("state", &ScanStateEntry::state));
  }
};

/// "scan_state": how far each faction has scanned the entity; one entry per faction with a state.
struct ScanStateRecord {
  static constexpr std::string_view kName = "scan_state";
  using Element = ScanStateEntry;
  double complexity = -1.0;
  double depth = -1.0;
  bool allow_simple_scan = false;
  ScanCallback on_scan_initiated;
  ScanCallback on_scan_completed;
  ScanCallback on_scan_cancelled;
  std::vector<ScanStateEntry> entries;
  static constexpr auto kList = &ScanStateRecord::entries;
  /// Sets the faction's first entry, or appends one.
  void set(EntityHandle faction, ScanState state) {
    for (ScanStateEntry& entry : entries) {
      if (entry.faction == faction) {
        entry.state = state;
        return;
      }
    }
    entries.push_back({.faction = faction, .state = state});
  }
  static constexpr auto fields() {
    using S = ScanStateRecord;
    return fieldList(field<S>("complexity", &S::complexity), field<S>("depth", &S::depth),
                      field<S>("allow_simple_scan", &S::allow_simple_scan),
                      field<S>("on_scan_initiated", &S::on_scan_initiated),
                      field<S>("on_scan_completed", &S::on_scan_completed),
                      field<S>("on_scan_cancelled", &S::on_scan_cancelled));
  }
};

/// "science_description": what the science screen shows in each scan state.
struct ScienceDescription {
  static constexpr std::string_view kName = "science_description";
  std::string not_scanned;
  std::string friend_or_foe_identified;
  std::string simple_scan;
  std::string full_scan;
  static constexpr auto fields() {
    using S = ScienceDescription;
    return fieldList(field<S>("not_scanned", &S::not_scanned),
                      field<S>("friend_or_foe_identified", &S::friend_or_foe_identified),
                      field<S>("simple_scan", &S::simple_scan), field<S>("full_scan", &S::full_scan));
  }
};

/// "science_scanner" (presence): the ship can scan.
struct ScienceScanner {
  static constexpr std::string_view kName = "science_scanner";
  static constexpr auto fields() { return fieldList(); }
};

/// "scan_probe_launcher": probes carried and the capacity. A launcher that no one filled carries
/// the host's standard load of eight probes.
struct ScanProbeLauncher {
  static constexpr std::string_view kName = "scan_probe_launcher";
  double stock = 8.0;
  double max = 8.0;
  EntityPairCallback on_launch;
  static constexpr auto fields() {
    using S = ScanProbeLauncher;
    return fieldList(field<S>("stock", &S::stock), field<S>("max", &S::max), field<S>("on_launch", &S::on_launch));
  }
};

}  // namespace tarnholm
