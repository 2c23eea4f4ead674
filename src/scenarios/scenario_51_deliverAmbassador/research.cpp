// The artifact research that the ambassador needs: the liaison's call once the ship has left
// Ningling, an artifact near each of Pangora, Nakor and Science-37 made at the first docking
// there, each counted once scanned, and the Pangora artifact that explodes once the ship has
// come close and left.
#include "host/format.h"
#include "scenarios/scenario_51_deliverAmbassador/deliver_ambassador.h"

namespace tarnholm {

using namespace ambassador;

namespace {

constexpr double kLeaveNingling = 10000;
constexpr double kPangoraNear = 5000;
constexpr double kPangoraBlast = 6000;
constexpr double kExplodeDelay = 15;
constexpr std::size_t kPangoraRow = 0;
constexpr std::size_t kGravityReading = 1;
constexpr std::string_view kArtifactContext = "scienceDescription-artifact";

constexpr std::string_view kArtifactReports[] = {"askForPangoraArtifactLocation", "askForNakorArtifactLocation",
                                                 "askForScience37ArtifactLocation"};

struct SystemLoss {
  std::string_view system;
  double low;
  double high;
};
constexpr SystemLoss kBlastDamage[] = {
    {"reactor", 0.0, 0.5},     {"beamweapons", 0.0, 0.5}, {"maneuver", 0.0, 0.5},
    {"missilesystem", 0.0, 0.5}, {"frontshield", 0.0, 0.5}, {"rearshield", 0.0, 0.5},
    {"impulse", 1.3, 1.5},     {"warp", 1.3, 1.5},        {"jumpdrive", 1.3, 1.5},
};

ArtifactFields& artifactFields(Entity artifact) { return *artifact.getOrCreate<ArtifactFields>(); }

}  // namespace

DeliverAmbassador::ArtifactState& DeliverAmbassador::artifactState(std::size_t row) {
  ArtifactState* states[] = {&nearPangora, &nearNakor, &nearScience37};
  return *states[row];
}

Entity& DeliverAmbassador::artifactOf(std::size_t row) {
  Entity* artifacts[] = {&nPangora, &nNakor, &nScience37};
  return *artifacts[row];
}

void DeliverAmbassador::artifactResearch(double) {
  if (!(distanceTo(ningling) > kLeaveNingling)) return;
  recordedMessage(ningling, Playback::fordina,
                  _("audio-shipLog", "[LSNFRDNA009](Liaison Fordina) Ambassador Gremus, we just received that "
                                     "follow-up information from Goltin 7 we spoke of. It seems they want additional "
                                     "information about several artifacts. Some of these have been reported by "
                                     "stations in the area: Pangora, Nakor and Science-37."));
  HelpStates& help = playerFields().location_help;
  help["askForPangoraLocation"] = "ready";
  help["askForNakorLocation"] = "ready";
  help["askForScience37Location"] = "ready";
  for (std::size_t row = 0; row < artifactRows().size(); ++row) artifactState(row) = ArtifactState::ready;
  plot3 = &DeliverAmbassador::artifactByStation;
}

void DeliverAmbassador::describeArtifact(Entity artifact, std::size_t row) {
  const ArtifactRow& r = artifactRows()[row];
  std::string text(r.first_line);
  for (const Reading& reading : r.readings) text += "\n\t\t\t" + std::string(reading.line);
  const std::string scanned_format = _(kArtifactContext, text);
  const std::array<int, 4>& v = artifactFields(artifact).readings;
  const std::string scanned = r.readings.size() == 4 ? format(scanned_format, v[0], v[1], v[2], v[3])
                                                      : format(scanned_format, v[0], v[1], v[2]);
  artifact.setDescriptions(_(kArtifactContext, r.unscanned), scanned);
}

void DeliverAmbassador::makeArtifact(std::size_t row) {
  const ArtifactRow& r = artifactRows()[row];
  const Vec2 at = mapStation(r.station).getPosition().value_or(Vec2{}) + r.offset;
  const Entity artifact = Artifact().setPosition(at.x, at.y).setScanningParameters(r.complexity, r.depth);
  const double gravity = random(r.signature[0], r.signature[1]);
  const double electrical = random(r.signature[2], r.signature[3]);
  const double biological = random(r.signature[4], r.signature[5]);
  artifact.setRadarSignatureInfo(gravity, electrical, biological).setModel(r.model).allowPickup(r.pickup);
  ArtifactFields& fields = artifactFields(artifact);
  for (std::size_t n = 0; n < r.readings.size(); ++n) {
    fields.readings[n] = irandom(r.readings[n].low, r.readings[n].high);
  }
  describeArtifact(artifact, row);
  artifactOf(row) = artifact;
}

void DeliverAmbassador::countScan(Entity artifact) {
  if (!artifact.isValid() || !artifact.isScannedBy(player)) return;
  ArtifactFields& fields = artifactFields(artifact);
  if (fields.already_scanned) return;
  fields.already_scanned = true;
  ++artifact_research_count;
}

void DeliverAmbassador::artifactByStation(double) {
  const std::span<const ArtifactRow> rows = artifactRows();
  for (std::size_t row = 0; row < rows.size(); ++row) {
    if (!docked(mapStation(rows[row].station))) continue;
    if (artifactState(row) == ArtifactState::ready) {
      makeArtifact(row);
      artifactState(row) = ArtifactState::created;
    }
    playerFields().report_help[std::string(kArtifactReports[row])] = "ready";
  }
  if (nPangora.isValid()) {
    countScan(nPangora);
    if (distanceTo(nPangora) < kPangoraNear) {
      pangora_explode_time = getScenarioTime() + kExplodeDelay;
      ++artifactFields(nPangora).readings[kGravityReading];
      describeArtifact(nPangora, kPangoraRow);
      plot4 = &DeliverAmbassador::pangoraArtifactChange;
    }
  }
  countScan(nNakor);
  countScan(nScience37);
}

void DeliverAmbassador::pangoraArtifactChange(double) {
  PlayerFields& fields = playerFields();
  if (!fields.pangora_reading_change_message) {
    player.addCustomMessage("Science", "Warning",
                            _("artifact-msgScience", "The readings on the Pangora artifact have changed"));
    fields.pangora_reading_change_message = true;
  }
  plot4 = &DeliverAmbassador::pangoraArtifactExplode;
}

void DeliverAmbassador::pangoraArtifactExplode(double) {
  if (!(getScenarioTime() > pangora_explode_time)) return;
  if (distanceTo(nPangora) < kPangoraBlast) {
    for (const SystemLoss& loss : kBlastDamage) {
      const double amount = random(loss.low, loss.high);
      player.setSystemHealth(loss.system, player.getSystemHealth(loss.system) - amount);
    }
  }
  nPangora.explode();
  plot4 = nullptr;
}

}  // namespace tarnholm
