// The border line between the halves, the outline of the flag zones and the beams of the buoys.
#include <cstddef>

#include "scenarios/scenario_60_captureFlag/capture_flag.h"

namespace tarnholm {

namespace {

constexpr int kLineMarkersPerSide = 80;
constexpr double kBuoySpacing = 2500;
constexpr double kStarSpacing = 5000;
constexpr double kOutlineSpacing = 2500;

void destroyAll(std::optional<std::vector<Entity>>& list) {
  if (list) {
    for (const Entity& item : *list) item.destroy();
  }
  list.emplace();
}

}  // namespace

bool CaptureFlag::markerIs(std::string_view kind) const { return boundary_marker == _("setting-marker", kind); }

void CaptureFlag::plotTeamDemarcationLine() {
  destroyAll(boundary_items);
  std::vector<Entity>& items = *boundary_items;
  const auto star = [&](double y, std::string_view texture, double r, double g, double b) {
    items.push_back(Planet()
                        .setPosition(0, y)
                        .setPlanetRadius(150)
                        .setDistanceFromMovementPlane(0)
                        .setPlanetSurfaceTexture(texture)
                        .setPlanetAtmosphereColor(r, g, b)
                        .setAxialRotationTime(100));
  };
  const auto buoy = [&](double y) {
    const bool south = y > 0;
    items.push_back(Artifact()
                        .allowPickup(false)
                        .setModel("SensorBuoyMKIII")
                        .setPosition(0, y)
                        .setRotation(90)
                        .setSpin(100)
                        .setCallSign("Marker Buoy")
                        .setDescriptions(_("scienceDescription-buoy", "Territory boundary marker"),
                                         _("scienceDescription-buoy",
                                           "A buoy placed on the line marking the boundary between Human and "
                                           "Radadir territory"))
                        .setScanningParameters(1, 1)
                        .setRadarSignatureInfo(south ? 0.5 : 0, south ? 1 : 0.5, south ? 0 : 1));
  };
  if (markerIs("stars")) {
    for (int i = 0; i < kLineMarkersPerSide / 2; ++i) {
      const double y = kStarSpacing / 2 + kStarSpacing * i;
      star(y, "planets/star-1.png", 1.0, 1.0, 1.0);
      star(-y, "planets/star-1.png", 1.0, 1.0, 1.0);
    }
    for (int i = 1; i <= kLineMarkersPerSide / 2; ++i) {
      const double y = kStarSpacing * i;
      star(y, "planets/planet-2.png", 0.5, 0, 0);
      star(-y, "planets/planet-2.png", 1.0, 0, 0);
    }
  } else if (markerIs("buoys")) {
    buoy_beam_interval = 2;
    buoy_beam_timer = 2;
    buoy_beam_count = 0;
    for (int i = 1; i <= kLineMarkersPerSide; ++i) {
      buoy(kBuoySpacing * i);
      buoy(-kBuoySpacing * i);
    }
  }
}

void CaptureFlag::plotFlagPlacementBoundaries() {
  destroyAll(flag_area_boundary_items);
  if (!markerIs("stars") && !markerIs("buoys")) return;
  const double b = boundary;
  const auto mark = [&](double x, double y) {
    if (const std::optional<Entity> marker = createBoundaryMarker(x, y)) flag_area_boundary_items->push_back(*marker);
  };
  mark(0, b / 2);
  mark(0, -b / 2);
  mark(b, 0);
  mark(-b, 0);
  for (double d = kOutlineSpacing; d < b; d += kOutlineSpacing) {
    mark(d, b / 2);
    mark(-d, -b / 2);
    mark(d, -b / 2);
    mark(-d, b / 2);
    if (d < b / 2) {
      mark(b, d);
      mark(b, -d);
      mark(-b, -d);
      mark(-b, d);
    }
  }
  mark(b, b / 2);
  mark(-b, -b / 2);
  mark(b, -b / 2);
  mark(-b, b / 2);
}

std::optional<Entity> CaptureFlag::createBoundaryMarker(double position_x, double position_y) {
  if (markerIs("stars")) {
    return Planet()
        .setPosition(position_x, position_y)
        .setPlanetRadius(200)
        .setDistanceFromMovementPlane(0)
        .setPlanetSurfaceTexture("planets/star-1.png")
        .setPlanetAtmosphereColor(1.0, 1.0, 1.0);
  }
  if (!markerIs("buoys")) return std::nullopt;
  return Artifact()
      .allowPickup(false)
      .setModel("SensorBuoyMKIII")
      .setPosition(position_x, position_y)
      .setRotation(90)
      .setSpin(50)
      .setDescriptions(_("scienceDescription-flag", "Flag hiding territory boundary marker"),
                       _("scienceDescription-flag",
                         "A temporary buoy placed on the edge of the territory where a flag or decoy may be hidden"))
      .setScanningParameters(1, 1)
      .setRadarSignatureInfo(0.3, 0.5, 0);
}

void CaptureFlag::buoyBeams(double delta) {
  buoy_beam_timer -= delta;
  if (buoy_beam_timer >= 0) return;
  const std::vector<Entity>& items = *boundary_items;
  const auto beam = [&](Entity from, Entity to) {
    const std::size_t texture = static_cast<std::size_t>(irandom(1, static_cast<int>(boundary_beam_string.size())));
    BeamEffect()
        .setSource(from, 0, 0, 0)
        .setTarget(to, 0, 0)
        .setDuration(buoy_beam_interval)
        .setRing(false)
        .setTexture(boundary_beam_string[texture - 1]);
  };
  // Entries are numbered from 1: entry i and entry i + 2 are neighbours on one half of the line.
  const std::size_t first = static_cast<std::size_t>(buoy_beam_count % 4 == 0 ? 4 : buoy_beam_count % 4);
  for (std::size_t i = first; i + 2 <= items.size(); i += 4) {
    beam(items[i - 1], items[i + 1]);
    if (i <= 2 && stationZebra.isValid()) beam(items[i - 1], stationZebra);
  }
  buoy_beam_timer = buoy_beam_interval;
  ++buoy_beam_count;
}

}  // namespace tarnholm
