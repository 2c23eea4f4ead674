#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "api/environment.h"
#include "host/format.h"
#include "libs/mission_kit/setting_values.h"

namespace tarnholm {

/// A GM menu of a setting's values: `back` first, which calls `back_to`, then one button per value
/// captioned by `caption` ("%s %.1f": the name and the number), the one equal to `global` marked
/// "*". A press stores the value and calls `again`, which shows the menu anew. Captions are
/// translated in the context "buttonGM". `Value` is a double or an optional one, which compare and
/// assign alike; `global` must outlive the buttons.
template <class Value>
void gmValueMenu(Environment& env, std::string_view back, std::function<void()> back_to,
                 std::span<const NamedValue> values, std::string_view caption, Value& global,
                 std::function<void()> again) {
  constexpr std::string_view kButtonContext = "buttonGM";
  env.clearGMFunctions();
  env.addGMFunction(env._(kButtonContext, back), std::move(back_to));
  for (const NamedValue& value : values) {
    std::string text = format(env._(kButtonContext, caption), env._(kButtonContext, value.name), value.value);
    if (global == value.value) text += env._(kButtonContext, "*");
    env.addGMFunction(text, [&global, again, chosen = value.value] {
      global = chosen;
      again();
    });
  }
}

}  // namespace tarnholm
