#include "game/transcript.h"

#include <cstdio>

#include "api/entity.h"
#include "core/component_id.h"
#include "host/host.h"
#include "host/ship_log_book.h"

namespace tarnholm {

namespace {

void writeLine(std::string& out, const std::string& stamp, std::string_view label, std::string_view text) {
  out += stamp;
  out += label;
  out += ": ";
  for (const char c : text) {
    out += c;
    if (c == '\n') out.append(stamp.size(), ' ');
  }
  out += '\n';
}

std::string joined(const std::vector<std::string>& captions) {
  if (captions.empty()) return "(none)";
  std::string out;
  for (const std::string& caption : captions) out += (out.empty() ? "" : " | ") + caption;
  return out;
}

}  // namespace

std::string timeStamp(double seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "[%6.1f] ", seconds);
  return text;
}

void Transcript::flush(std::string& out) {
  const std::string stamp = timeStamp(host_.game().time());

  const auto& lines = host_.log().lines();
  if (lines.size() < log_lines_) log_lines_ = 0;  // the log was cleared
  for (; log_lines_ < lines.size(); ++log_lines_) writeLine(out, stamp, "log", lines[log_lines_]);

  const auto& messages = host_.game().globalMessages();
  for (; messages_ < messages.size(); ++messages_) writeLine(out, stamp, "message", messages[messages_].text);

  if (host_.game().banner() != banner_) {
    banner_ = host_.game().banner();
    writeLine(out, stamp, "banner", banner_.empty() ? "(none)" : banner_);
  }

  for (const std::uint32_t index : host_.store().withComponent(componentId<ShipLogBook>())) {
    const Entity ship = host_.handle(index);
    const auto& entries = ship.getChecked<ShipLogBook>().entries;
    std::size_t& written = ship_log_entries_[ship];
    for (; written < entries.size(); ++written) {
      writeLine(out, stamp, "ship's log (" + ship.getCallSign() + ")", entries[written].text);
    }
  }

  const auto& gm_messages = host_.gm().messages();
  for (; gm_messages_ < gm_messages.size(); ++gm_messages_) writeLine(out, stamp, "GM message", gm_messages[gm_messages_]);

  std::vector<std::string> captions;
  for (const auto& button : host_.gm().buttons()) captions.push_back(button.caption);
  if (captions != gm_buttons_) {
    gm_buttons_ = std::move(captions);
    writeLine(out, stamp, "GM buttons", joined(gm_buttons_));
  }

  if (const auto& winner = host_.game().winner(); winner && !victory_written_) {
    victory_written_ = true;
    writeLine(out, stamp, "victory", *winner);
  }
}

}  // namespace tarnholm
