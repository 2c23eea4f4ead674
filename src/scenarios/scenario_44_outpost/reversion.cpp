// The plot steps of the order reversion and the continuum disruption, which the kit runs.
#include "scenarios/scenario_44_outpost/outpost_defence.h"

namespace tarnholm {

void OutpostDefence::revertWait(double delta) {
  if (revertWaitOver(revert_timer, revert_timer_interval, delta)) plotRevert = &OutpostDefence::revertCheck;
}

void OutpostDefence::revertCheck(double) {
  reversion_.revertCheck(enemy_reverts);
  plotRevert = &OutpostDefence::revertWait;
}

void OutpostDefence::checkContinuum(double delta) { reversion_.checkContinuum(delta); }

}  // namespace tarnholm
