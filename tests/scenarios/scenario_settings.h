#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "scenarios/header_parser.h"

namespace tarnholm {

/// Checks that the header declares setting `key` with these values, in this order, and this default.
inline void expectSetting(const ScenarioInfo& info, std::string_view key, const std::vector<std::string>& values,
                          std::string_view default_value) {
  const ScenarioSetting* setting = info.findSetting(key);
  ASSERT_NE(setting, nullptr) << key;
  std::vector<std::string> names;
  for (const ScenarioSettingValue& value : setting->values) names.push_back(value.name);
  EXPECT_EQ(names, values) << key;
  EXPECT_EQ(setting->default_value, default_value) << key;
}

}  // namespace tarnholm
