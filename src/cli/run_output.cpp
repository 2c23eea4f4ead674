#include "cli/run_output.h"

#include <cstdio>

#include "cli/json_lines.h"

namespace tarnholm {

namespace {

constexpr auto kProgressEvery = std::chrono::seconds(1);
// Back to the start of the line, and the line erased.
constexpr std::string_view kClearLine = "\r\033[K";

}  // namespace

RunOutput::RunOutput(std::ostream& out, std::ostream& err, OutputFormat format, bool progress, double time_limit)
    : out_(out),
      err_(err),
      format_(format),
      progress_(progress),
      time_limit_(time_limit),
      next_progress_(std::chrono::steady_clock::now() + kProgressEvery) {
  buffer_.reserve(kBufferSize);
}

RunOutput::~RunOutput() { finish(); }

void RunOutput::write(const std::vector<TranscriptEvent>& events) {
  for (const TranscriptEvent& event : events) {
    if (format_ == OutputFormat::Text) {
      appendText(buffer_, event);
    } else {
      appendJsonLine(buffer_, event);
    }
  }
}

void RunOutput::writeCall(double time, std::string_view name, const StorageRecord& result) {
  if (format_ == OutputFormat::JsonLines) return appendCallJsonLine(buffer_, time, name, result);
  buffer_ += timeStamp(time);
  buffer_ += "call ";
  buffer_ += name;
  buffer_ += ": ";
  buffer_ += recordJson(result);
  buffer_ += '\n';
}

void RunOutput::stepped(double game_time) {
  if (buffer_.size() >= kBufferSize) writeBuffer();
  if (!progress_) return;
  const auto now = std::chrono::steady_clock::now();
  if (now < next_progress_) return;
  next_progress_ = now + kProgressEvery;
  writeBuffer();
  char line[96];
  std::snprintf(line, sizeof line, "tarnholm: %.1f of %.1f s of game time", game_time, time_limit_);
  err_ << kClearLine << line << std::flush;
  progress_shown_ = true;
}

void RunOutput::finish() {
  writeBuffer();
  if (progress_shown_) err_ << kClearLine << std::flush;
  progress_shown_ = false;
}

void RunOutput::writeBuffer() {
  if (buffer_.empty()) return;
  if (progress_shown_) err_ << kClearLine << std::flush;
  progress_shown_ = false;
  out_ << buffer_;
  out_.flush();
  buffer_.clear();
}

}  // namespace tarnholm
