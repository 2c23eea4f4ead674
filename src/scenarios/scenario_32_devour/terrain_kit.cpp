// The advertising buoys of the terrain; the physical kinds are the terrain kit's.
#include "libs/mission_state.h"
#include "scenarios/scenario_32_devour/rizuri_rorurido.h"

namespace tarnholm {

namespace {

constexpr double kSmallObject = 200;

}  // namespace

void RizuriRorurido::placeAdBuoy() {
  const auto spot = environmentObject(center_x, center_y, kSmallObject);
  if (!spot) return;
  const auto texts = devour::advertisingTexts();
  const int text = scriptIrandom(1, static_cast<int>(texts.size()));
  const double gravity = random(0, 1);
  const double electrical = random(0, 1);
  const double biological = random(0, 1);
  const Entity buoy = Artifact()
                          .setPosition(spot->x, spot->y)
                          .setModel("SensorBuoyMKIII")
                          .setScanningParameters(2 * mission.difficultyLevel(), 1)
                          .setRadarSignatureInfo(gravity, electrical, biological)
                          .setDescriptions(_("scienceDescription-buoy", "Automated data gathering device"),
                                           _("scienceDescription-buoy", texts[static_cast<std::size_t>(text - 1)]));
  reserve(buoy, kSmallObject);
}

}  // namespace tarnholm
