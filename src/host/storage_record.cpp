#include "host/storage_record.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "host/format.h"

namespace tarnholm {

namespace {

void appendJsonString(std::string& out, const std::string& text) {
  out.push_back('"');
  for (const char c : text) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          char escaped[8];
          std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
          out += escaped;
        } else {
          out.push_back(c);
        }
    }
  }
  out.push_back('"');
}

}  // namespace

StorageRecord& StorageRecord::set(std::string key, StorageRecord value) {
  if (!std::holds_alternative<Fields>(value_)) value_ = Fields{};
  Fields& fields = std::get<Fields>(value_);
  auto it = std::find_if(fields.begin(), fields.end(), [&](const auto& field) { return field.first == key; });
  if (it != fields.end()) {
    it->second = std::move(value);
  } else {
    fields.emplace_back(std::move(key), std::move(value));
  }
  return *this;
}

std::string StorageRecord::toJson() const {
  std::string out;
  std::visit(
      [&](const auto& v) {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<V, std::monostate>) {
          out = "null";
        } else if constexpr (std::is_same_v<V, bool>) {
          out = v ? "true" : "false";
        } else if constexpr (std::is_same_v<V, double>) {
          out = std::isfinite(v) ? numberText(v) : "null";
        } else if constexpr (std::is_same_v<V, std::string>) {
          appendJsonString(out, v);
        } else if constexpr (std::is_same_v<V, List>) {
          out = "[";
          for (std::size_t i = 0; i < v.size(); ++i) out += (i ? "," : "") + v[i].toJson();
          out += "]";
        } else {
          out = "{";
          for (std::size_t i = 0; i < v.size(); ++i) {
            if (i) out += ",";
            appendJsonString(out, v[i].first);
            out += ":" + v[i].second.toJson();
          }
          out += "}";
        }
      },
      value_);
  return out;
}

}  // namespace tarnholm
