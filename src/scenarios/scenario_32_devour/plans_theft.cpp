// The crews' counter-measures: coming close to the devourer, extracting its plans at the Radadir
// station that holds them, and uploading the virus that puts part of its weapons in maintenance.
#include "host/format.h"
#include "libs/mission_state.h"
#include "libs/utils.h"
#include "scenarios/scenario_32_devour/rizuri_rorurido.h"
#include "scenarios/scenario_32_devour/ship_features.h"

namespace tarnholm {

namespace {

constexpr double kApproachRange = 5000;
constexpr double kExtractionRange = 2500;
constexpr double kExtractionTime = 47;
constexpr double kUploadRange = 3000;

constexpr double kApproachAward = 20;
constexpr double kPlansAward = 50;
constexpr double kUploadAward = 100;

// Key endings of the three engineering consoles, in their order.
constexpr std::string_view kKeyEndings[] = {"_eng", "_epl", "_dmg"};

std::string keyOf(std::string_view base, std::size_t console) { return std::string(base) + std::string(kKeyEndings[console]); }

std::string contextOf(std::string_view kind, std::string_view console) {
  return "mission-" + std::string(kind) + std::string(console);
}

// The countdown lines: the engineering consoles and the helm.
struct InfoLine {
  std::string_view position;
  std::string_view key;
  std::string_view context;
};
constexpr InfoLine kCountdownLines[] = {{"Engineering", "extract_info_eng", "mission-tabEngineer"},
                                        {"Engineering+", "extract_info_epl", "mission-tabEngineer+"},
                                        {"DamageControl", "extract_info_dmg", "mission-tabDamageControl"},
                                        {"Helms", "extract_info_hlm", "mission-tabHelms"}};

struct BeamRow {
  int mount;
  double direction;
};
constexpr BeamRow kWeakenedBeams[] = {{0, 0}, {1, 22.5}, {2, 45}, {3, 67.5}, {4, 0}, {5, 22.5}, {6, 0}, {7, 22.5}};

}  // namespace

void RizuriRorurido::approachDevourer(Entity p) {
  if (!devourer.isValid() || distance(p, devourer) >= kApproachRange) return;
  approached_devourer = true;
  devour::PlayerFields& fields = fieldsOf(p);
  if (fields.approach_award) return;
  fields.approach_award = true;
  p.addReputationPoints(kApproachAward);
}

void RizuriRorurido::stealPlans(Entity p) {
  if (!station_radadir || !station_radadir->isValid()) return;
  devour::PlayerFields& fields = fieldsOf(p);
  if (fields.plan_extractor != devour::PlanExtractor::Installed) return;
  const auto consoles = devour::engineeringConsoles();
  if (distance(p, *station_radadir) >= kExtractionRange) {
    for (std::size_t i = 0; i < consoles.size(); ++i) {
      if (fields.extract_button[i]) p.removeCustom(keyOf("extract_button", i));
      fields.extract_button[i] = false;
    }
    for (std::size_t i = 0; i < std::size(kCountdownLines); ++i) {
      if (fields.extract_info[i]) p.removeCustom(kCountdownLines[i].key);
      fields.extract_info[i] = false;
    }
    fields.extract_time.reset();
    return;
  }
  const double now = getScenarioTime();
  if (!fields.extract_time) {
    for (std::size_t i = 0; i < consoles.size(); ++i) {
      if (fields.extract_button[i]) continue;
      p.addCustomButton(consoles[i].position, keyOf("extract_button", i),
                        _(contextOf("button", consoles[i].context), "Extract Plans"),
                        [this, p] { startExtraction(p); }, 29);
      fields.extract_button[i] = true;
    }
  } else if (now <= *fields.extract_time) {
    showExtractionCountdown(p, *fields.extract_time - now);
  } else {
    fields.plan_extractor = devour::PlanExtractor::Extracted;
    if (!fields.extracted_award) {
      fields.extracted_award = true;
      p.addReputationPoints(kPlansAward);
    }
    for (std::size_t i = 0; i < std::size(kCountdownLines); ++i) {
      p.removeCustom(kCountdownLines[i].key);
      fields.extract_info[i] = false;
    }
    for (std::size_t i = 0; i < consoles.size(); ++i) {
      const std::string text =
          format(_(contextOf("msg", consoles[i].context),
                   "The technical readouts for %s have been extracted from the databanks on Radadir station %s"),
                 devourer.getCallSign(), station_radadir->getCallSign());
      p.addCustomMessage(consoles[i].position, keyOf("plans_extracted_msg", i), text);
    }
  }
}

void RizuriRorurido::startExtraction(Entity p) {
  if (!p.isValid()) return;
  for (std::size_t i = 0; i < devour::kEngineeringConsoles; ++i) p.removeCustom(keyOf("extract_button", i));
  fieldsOf(p).extract_time = getScenarioTime() + kExtractionTime;
  showExtractionCountdown(p, kExtractionTime);
}

void RizuriRorurido::showExtractionCountdown(Entity p, double seconds_left) {
  devour::PlayerFields& fields = fieldsOf(p);
  for (std::size_t i = 0; i < std::size(kCountdownLines); ++i) {
    const InfoLine& line = kCountdownLines[i];
    p.addCustomInfo(line.position, line.key, format(_(line.context, "Extract timer:%i"), seconds_left), 30);
    fields.extract_info[i] = true;
  }
}

void RizuriRorurido::deployVirus(Entity p) {
  if (!devourer.isValid()) return;
  devour::PlayerFields& fields = fieldsOf(p);
  if (fields.devourer_nerfed) return;
  const auto consoles = devour::engineeringConsoles();
  if (distance(p, devourer) >= kUploadRange) {
    for (std::size_t i = 0; i < consoles.size(); ++i) {
      if (fields.deploy_virus[i]) p.removeCustom(keyOf("deploy_virus", i));
      fields.deploy_virus[i] = false;
    }
    return;
  }
  for (std::size_t i = 0; i < consoles.size(); ++i) {
    p.addCustomButton(consoles[i].position, keyOf("deploy_virus", i),
                      _(contextOf("button", consoles[i].context), "Upload Virus"), [this, p, i] { uploadVirus(p, i); },
                      33);
    fields.deploy_virus[i] = true;
  }
}

void RizuriRorurido::uploadVirus(Entity p, std::size_t console) {
  if (!p.isValid()) return;
  for (std::size_t i = 0; i < devour::kEngineeringConsoles; ++i) p.removeCustom(keyOf("deploy_virus", i));
  nerfDevourer();
  devour::PlayerFields& fields = fieldsOf(p);
  fields.deploy_virus = {};
  if (!fields.nerf_award) {
    fields.nerf_award = true;
    p.addReputationPoints(kUploadAward);
  }
  fields.devourer_nerfed = console;
  const devour::EngineeringConsole& where = devour::engineeringConsoles()[console];
  p.addCustomMessage(where.position, keyOf("devourer_nerfed", console),
                     format(_(contextOf("msg", where.context),
                              "The virus has been uploaded to %s. A portion of the Rizuri Rorurido's beam and missile "
                              "systems have entered maintenance mode."),
                            devourer.getCallSign()));
}

void RizuriRorurido::nerfDevourer() {
  if (!devourer.isValid()) return;
  const double difficulty = mission.difficultyLevel();
  for (const BeamRow& beam : kWeakenedBeams) {
    if (beam.mount >= 6 && !(difficulty < 1)) continue;
    if (beam.mount >= 4 && !(difficulty <= 1)) continue;
    devourer.setBeamWeapon(beam.mount, 90, beam.direction, 1000, 30, 10);
  }
  for (int tube = 0; tube < 9; ++tube) {
    if (tube >= 6 && !(difficulty < 1)) continue;
    if (tube >= 3 && !(difficulty <= 1)) continue;
    devourer.setTubeLoadTime(tube, 180);
  }
}

}  // namespace tarnholm
