#include "libs/mission_kit/draw_range.h"

#include "api/environment.h"

namespace tarnholm {

double drawIn(Environment& env, const DrawRange& range) {
  const int low = static_cast<int>(range.low);
  const int high = static_cast<int>(range.high);
  switch (range.kind) {
    case DrawKind::whole:
      return env.irandom(low, high);
    case DrawKind::script_whole:
      return env.scriptIrandom(low, high);
    case DrawKind::real:
      break;
  }
  return env.random(range.low, range.high);
}

}  // namespace tarnholm
