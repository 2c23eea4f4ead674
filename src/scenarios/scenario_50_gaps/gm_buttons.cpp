// The GM's buttons: the diagnostic toggle and the menu of delays between waves.
#include "host/format.h"
#include "scenarios/scenario_50_gaps/ring_gaps.h"

namespace tarnholm {

namespace {

struct WaveDelay {
  std::string_view caption;
  double seconds;
};
constexpr WaveDelay kWaveDelays[] = {{"Slow", 600}, {"Normal", 150}, {"Fast", 20}};

}  // namespace

void RingGaps::mainGMButtons() {
  clearGMFunctions();
  addGMFunction(format(_("buttonGM", "Diagnostic %s"), _("diagnosticState", diagnostic ? "true" : "false")), [this] {
    diagnostic = !diagnostic;
    mainGMButtons();
  });
  addGMFunction(format(_("buttonGM", "+Delay %s"), interwave_delay_name), [this] { setDelay(); });
}

void RingGaps::setDelay() {
  clearGMFunctions();
  addGMFunction(_("buttonGM", "-Main from delay"), [this] { mainGMButtons(); });
  for (const WaveDelay& delay : kWaveDelays) {
    std::string caption = _("buttonGM", delay.caption);
    const bool current = caption == interwave_delay_name;
    const std::string name = caption;
    if (current) caption += "*";
    addGMFunction(caption, [this, name, seconds = delay.seconds] {
      interWave = seconds;
      interwave_delay_name = name;
      setDelay();
    });
  }
}

}  // namespace tarnholm
