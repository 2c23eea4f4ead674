// The plot steps of the order reversion and the continuum disruption, which the kit runs.
#include "scenarios/scenario_32_devour/rizuri_rorurido.h"

namespace tarnholm {

void RizuriRorurido::revertWait(double delta) {
  if (revertWaitOver(revert_timer, revert_timer_interval, delta)) plotRevert = &RizuriRorurido::revertCheck;
}

void RizuriRorurido::revertCheck(double) {
  reversion_.revertCheck(enemy_reverts);
  plotRevert = &RizuriRorurido::revertWait;
}

void RizuriRorurido::checkContinuum(double delta) { reversion_.checkContinuum(delta); }

}  // namespace tarnholm
