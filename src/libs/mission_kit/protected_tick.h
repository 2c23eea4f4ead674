#pragma once

#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "api/environment.h"

namespace tarnholm {

/// Runs `tick()`. An error it raises ends the tick there: the log gets the line "script error : - "
/// and the error's text, and by `popup` the GM sees "script error - \n" and the text: "once" shows
/// the next error and turns to "never", "always" shows every one, any other value none. The GM's
/// heading is translated in `context` when one is given.
template <class Tick>
void protectedTick(Environment& env, std::string& popup, std::optional<std::string_view> context, Tick&& tick) {
  try {
    tick();
  } catch (const std::exception& error) {
    env.print("script error : - ");
    env.print(error.what());
    if (popup != "once" && popup != "always") return;
    if (popup == "once") popup = "never";
    const std::string heading = context ? env._(*context, "script error - \n") : std::string("script error - \n");
    env.addGMMessage(heading + error.what());
  }
}

}  // namespace tarnholm
