#include "scenarios/header_parser.h"

#include <algorithm>
#include <utility>

namespace tarnholm {

namespace {

constexpr std::string_view kDefaultMark = "|Default";

// The text of a key line: what follows the colon, without the one blank that stands there.
std::string_view textAfterColon(std::string_view rest) {
  if (rest.starts_with(' ')) rest.remove_prefix(1);
  return rest;
}

// "Word: text" gives the text; anything else nothing.
std::optional<std::string_view> keyLineText(std::string_view body, std::string_view word) {
  if (!body.starts_with(word) || body.substr(word.size(), 1) != ":") return std::nullopt;
  return textAfterColon(body.substr(word.size() + 1));
}

struct Bracketed {
  std::string_view inside;
  std::string_view text;
};

// "[inside]: text" at the start of `rest`; nothing when the brackets or the colon are missing.
std::optional<Bracketed> bracketed(std::string_view rest) {
  if (!rest.starts_with('[')) return std::nullopt;
  const std::size_t close = rest.find(']');
  if (close == std::string_view::npos || rest.substr(close + 1, 1) != ":") return std::nullopt;
  return Bracketed{rest.substr(1, close - 1), textAfterColon(rest.substr(close + 2))};
}

void checkSetting(const ScenarioSetting& setting, int defaults) {
  if (defaults == 0) throw HeaderError("setting \"" + setting.key + "\" has no default value");
  if (defaults > 1) throw HeaderError("setting \"" + setting.key + "\" has more than one default value");
  if (setting.values.size() < 2) throw HeaderError("setting \"" + setting.key + "\" offers fewer than two values");
  for (auto it = setting.values.begin(); it != setting.values.end(); ++it) {
    const auto same = [&](const ScenarioSettingValue& v) { return v.name == it->name; };
    if (std::any_of(setting.values.begin(), it, same)) {
      throw HeaderError("setting \"" + setting.key + "\" offers \"" + it->name + "\" twice");
    }
  }
}

class HeaderReader {
 public:
  // False once the line is of no header kind: the header has ended.
  bool read(std::string_view line) {
    if (line.starts_with("---")) return readContinuation(line.substr(3));
    if (!line.starts_with("-- ")) return false;
    const std::string_view body = line.substr(3);
    const Last previous = std::exchange(last_, Last::Other);
    if (const auto text = keyLineText(body, "Name")) {
      info_.name = *text;
    } else if (const auto description = keyLineText(body, "Description")) {
      info_.description.emplace_back(*description);
      last_ = Last::Description;
    } else if (const auto type = keyLineText(body, "Type")) {
      info_.types.emplace_back(*type);
    } else if (const auto category = keyLineText(body, "Category")) {
      info_.category = *category;
    } else if (const auto author = keyLineText(body, "Author")) {
      info_.author = *author;
    } else if (body.starts_with("Setting[")) {
      return readSetting(body.substr(7));
    } else {
      return previous == Last::Setting && readValue(body);
    }
    return true;
  }

  ScenarioInfo finish() {
    for (std::size_t i = 0; i < info_.settings.size(); ++i) checkSetting(info_.settings[i], defaults_[i]);
    return std::move(info_);
  }

 private:
  enum class Last { Other, Description, Setting };

  bool readContinuation(std::string_view rest) {
    if (last_ != Last::Description) return false;
    if (rest.starts_with(' ')) rest.remove_prefix(1);
    info_.description.emplace_back(rest);
    return true;
  }

  bool readSetting(std::string_view rest) {
    const auto line = bracketed(rest);
    if (!line) return false;
    if (info_.findSetting(line->inside)) {
      throw HeaderError("setting \"" + std::string(line->inside) + "\" is declared twice");
    }
    info_.settings.push_back({std::string(line->inside), std::string(line->text), {}, {}});
    defaults_.push_back(0);
    last_ = Last::Setting;
    return true;
  }

  // A value line belongs to the setting block it stands in, under that setting's exact key.
  bool readValue(std::string_view body) {
    ScenarioSetting& setting = info_.settings.back();
    if (!body.starts_with(setting.key)) return false;
    const auto line = bracketed(body.substr(setting.key.size()));
    if (!line) return false;
    std::string_view name = line->inside;
    const bool is_default = name.ends_with(kDefaultMark);
    if (is_default) name.remove_suffix(kDefaultMark.size());
    if (name.find('|') != std::string_view::npos) return false;
    if (is_default) {
      setting.default_value = name;
      ++defaults_.back();
    }
    setting.values.push_back({std::string(name), std::string(line->text)});
    last_ = Last::Setting;
    return true;
  }

  ScenarioInfo info_;
  std::vector<int> defaults_;  // marked values per setting
  Last last_ = Last::Other;
};

}  // namespace

const ScenarioSettingValue* ScenarioSetting::findValue(std::string_view name) const {
  auto it = std::find_if(values.begin(), values.end(), [&](const auto& v) { return v.name == name; });
  return it == values.end() ? nullptr : &*it;
}

const ScenarioSetting* ScenarioInfo::findSetting(std::string_view key) const {
  auto it = std::find_if(settings.begin(), settings.end(), [&](const auto& s) { return s.key == key; });
  return it == settings.end() ? nullptr : &*it;
}

ScenarioInfo parseScenarioHeader(std::string_view text) {
  HeaderReader reader;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    if (!reader.read(text.substr(0, end))) break;
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
  }
  return reader.finish();
}

}  // namespace tarnholm
