#pragma once

#include <chrono>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "game/transcript_event.h"

namespace tarnholm {

class StorageRecord;

enum class OutputFormat { Text, JsonLines };

/// Where a run's transcript goes: each event as a line of text or of JSON into a buffer that
/// reaches `out` in large pieces, and, when asked for, a progress line on `err` (a terminal) once
/// a run has taken a second, cleared before the transcript is written and at the end.
class RunOutput {
 public:
  RunOutput(std::ostream& out, std::ostream& err, OutputFormat format, bool progress, double time_limit);
  RunOutput(const RunOutput&) = delete;
  RunOutput& operator=(const RunOutput&) = delete;
  /// Writes what is buffered.
  ~RunOutput();

  void write(const std::vector<TranscriptEvent>& events);
  void writeCall(double time, std::string_view name, const StorageRecord& result);
  /// After each step: writes the buffer when it is large, and renews the progress line once a
  /// second of wall-clock time.
  void stepped(double game_time);
  /// Writes what is buffered and clears the progress line.
  void finish();

  static constexpr std::size_t kBufferSize = 64 * 1024;

 private:
  void writeBuffer();

  std::ostream& out_;
  std::ostream& err_;
  OutputFormat format_;
  bool progress_;
  double time_limit_;
  std::string buffer_;
  std::chrono::steady_clock::time_point next_progress_;
  bool progress_shown_ = false;
};

}  // namespace tarnholm
