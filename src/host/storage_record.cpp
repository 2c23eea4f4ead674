#include "host/storage_record.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "host/format.h"

namespace tarnholm {

namespace {

// The length of the well-formed UTF-8 sequence that starts at `at` (no overlong forms, no
// surrogates, nothing above U+10FFFF); 0 when the bytes there form none.
std::size_t utf8SequenceAt(const std::string& text, std::size_t at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned lead = byte(at);
  std::size_t length = 0;
  unsigned low = 0x80, high = 0xBF;  // the range of the byte after the lead
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (at + length > text.size()) return 0;
  if (byte(at + 1) < low || byte(at + 1) > high) return 0;
  for (std::size_t i = at + 2; i < at + length; ++i) {
    if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
  }
  return length;
}

// Bytes that are no UTF-8 become U+FFFD, one for each byte, so that every parser takes the text.
void appendJsonString(std::string& out, const std::string& text) {
  out.push_back('"');
  for (std::size_t at = 0; at < text.size();) {
    const char c = text[at];
    if (static_cast<unsigned char>(c) >= 0x80) {
      const std::size_t length = utf8SequenceAt(text, at);
      if (length == 0) {
        out += "\\ufffd";
        ++at;
      } else {
        out.append(text, at, length);
        at += length;
      }
      continue;
    }
    ++at;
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
