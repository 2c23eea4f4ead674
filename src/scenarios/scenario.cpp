#include "scenarios/scenario.h"

#include <algorithm>

#include "data/faction_info.h"
#include "data/science_database.h"
#include "host/host.h"
#include "libs/mission_state.h"

namespace tarnholm {

namespace {

std::string quotedList(const std::vector<std::string>& names) {
  std::string out;
  for (const std::string& name : names) out += (out.empty() ? "\"" : ", \"") + name + "\"";
  return out;
}

std::string unknownSettingMessage(const ScenarioModule& module, std::string_view key) {
  std::string message = module.module + " has no setting \"" + std::string(key) + "\"";
  if (module.info.settings.empty()) return message + "; it has no settings";
  std::vector<std::string> keys;
  for (const ScenarioSetting& setting : module.info.settings) keys.push_back(setting.key);
  return message + "; its settings: " + quotedList(keys);
}

std::string unknownValueMessage(const ScenarioSetting& setting, std::string_view value) {
  std::vector<std::string> names;
  for (const ScenarioSettingValue& v : setting.values) names.push_back(v.name);
  return "setting \"" + setting.key + "\" has no value \"" + std::string(value) + "\"; its values: " +
         quotedList(names);
}

}  // namespace

Scenario::Scenario(Host& host)
    : Environment(host), mission_state_(std::make_unique<MissionState>()), mission(*mission_state_) {
  loadFactionDefinitions(*this);
  loadScienceDatabase(*this);
}

Scenario::~Scenario() = default;

const std::string& Scenario::setting(std::string_view key) const {
  if (const std::string* value = host().game().findSetting(key)) return *value;
  throw ScenarioError("the scenario reads setting \"" + std::string(key) + "\", which its header does not declare");
}

bool Scenario::settingIs(std::string_view key, std::string_view value) const {
  const std::string& chosen = setting(key);
  checkDeclared(key, value);
  return chosen == value;
}

void Scenario::checkDeclared(std::string_view key, std::string_view value) const {
  const std::vector<std::string>* values = host().game().settingValues(key);
  // A setting chosen by hand, without its header's values, cannot be checked.
  if (!values || values->empty() || std::ranges::find(*values, value) != values->end()) return;
  throw ScenarioError("the scenario reads value \"" + std::string(value) + "\" of setting \"" + std::string(key) +
                      "\", which its header does not offer");
}

void ScenarioRegistry::add(std::string module, std::string_view header, ScenarioModule::Factory create) {
  if (modules_.contains(module)) throw HeaderError(module + " is registered twice");
  ScenarioInfo info = parseScenarioHeader(header);
  std::string key = module;
  modules_.emplace(std::move(key), ScenarioModule{std::move(module), header, std::move(info), std::move(create)});
}

const ScenarioModule& ScenarioRegistry::get(std::string_view module) const {
  auto it = modules_.find(module);
  if (it != modules_.end() && it->second.info.isScenario()) return it->second;
  std::vector<std::string> names;
  for (const ScenarioModule* m : scenarios()) names.push_back(m->module);
  const std::string message = "no scenario \"" + std::string(module) + "\"";
  throw ScenarioError(names.empty() ? message + "; there are none" : message + "; the scenarios: " + quotedList(names));
}

std::vector<const ScenarioModule*> ScenarioRegistry::scenarios() const {
  std::vector<const ScenarioModule*> out;
  for (const auto& [name, module] : modules_) {
    if (module.info.isScenario()) out.push_back(&module);
  }
  return out;
}

Scenario* startScenario(Host& host, const ScenarioModule& module, const ScenarioSettings& chosen) {
  for (const auto& [key, value] : chosen) {
    const ScenarioSetting* setting = module.info.findSetting(key);
    if (!setting) throw ScenarioError(unknownSettingMessage(module, key));
    if (!setting->findValue(value)) throw ScenarioError(unknownValueMessage(*setting, value));
  }
  for (const ScenarioSetting& setting : module.info.settings) {
    auto it = chosen.find(setting.key);
    std::vector<std::string> values;
    for (const ScenarioSettingValue& value : setting.values) values.push_back(value.name);
    host.game().declareSetting(setting.key, std::move(values), it == chosen.end() ? setting.default_value : it->second);
  }

  std::unique_ptr<Scenario> made;
  // No environment to name yet: the host falls back to the first one made, in a game the scenario.
  if (!host.call(nullptr, "top level", [&] { made = module.create(host); })) return nullptr;
  Scenario& scenario = host.adopt(std::move(made));
  // A failed set-up leaves a half-built world: it is not played.
  if (!host.call(&scenario, "init", [&] { scenario.init(); })) return nullptr;
  host.startUpdating(scenario);
  return &scenario;
}

}  // namespace tarnholm
