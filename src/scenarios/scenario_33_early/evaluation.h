#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "api/environment.h"

namespace tarnholm::early {

/// The headings of the evaluation pages, after the preamble.
inline constexpr std::string_view kDockHeading = "----- First Task: Dock -----";
inline constexpr std::string_view kScanHeading = "----- Second Task: Scan -----";
inline constexpr std::string_view kDestroyHeading = "----- Third Task: Destroy Freighter -----";
inline constexpr std::string_view kAssistHeading = "----- Fourth Task: Assist Freighter -----";
inline constexpr std::string_view kResearchHeading = "----- Fifth Task: Research -----";
inline constexpr std::string_view kBonusHeading = "----- Bonus Task -----";

/// The four grades of a measure, best first; 3, 2, 1 and 0 points.
enum class Grade { Superior, Exceed, Competent, Needs };

/// A measure's limits: seconds that a time must stay below, or amounts that an amount must reach.
struct Thresholds {
  double superior;
  double exceed;
  double competent;
};

/// Strictly below a limit.
Grade timeGrade(double seconds, Thresholds limits);
/// At least a limit.
Grade amountGrade(double amount, Thresholds limits);
int gradePoints(Grade grade);

/// Seconds as "H:MM:SS" above an hour, "M:SS" above a minute, else the whole seconds rounded down.
std::string colonTime(double time);

/// The point sums that earn "Perfect", "Superior", "Exceeds expectations" and "Competent".
using Cutoffs = std::array<int, 4>;

/// A task report built line by line. The graded form ends each graded line with its grade and
/// closes with the score and the key of the letters; the plain form leaves both out.
class Report {
 public:
  enum class Form { Letter, Word };

  Report(const Environment& env, bool graded) : env_(env), graded_(graded) {}

  bool graded() const { return graded_; }
  /// The format is translated; its placeholders take `args`.
  template <class... A>
  void first(std::string_view fmt, const A&... args) {
    text_ = format(tr(fmt), args...);
  }
  /// A format beginning with "%s\n": the report so far goes first.
  template <class... A>
  void add(std::string_view fmt, const A&... args) {
    text_ = format(tr(fmt), text_, args...);
  }
  /// The same without translation.
  template <class... A>
  void addUntranslated(std::string_view fmt, const A&... args) {
    text_ = format(fmt, text_, args...);
  }
  /// Counts the points and, in the graded form, appends the grade.
  void mark(Grade grade, Form form, int points);
  void mark(Grade grade, Form form = Form::Letter) { mark(grade, form, gradePoints(grade)); }
  /// Points that no grade shows.
  void addPoints(int points) { points_ += points; }
  int points() const { return points_; }
  std::string gradeText(Grade grade, Form form) const;
  /// A time line: the value by `colonTime`, or "--" and "N" when the value is missing.
  void time(std::string_view fmt, std::optional<double> seconds, Thresholds limits, Form form = Form::Letter);
  /// The report; the graded form closes with the score line and the key.
  std::string finish(std::string_view score_format, const Cutoffs& cutoffs);

 private:
  std::string tr(std::string_view text) const { return env_._("evaluation-comms", text); }

  const Environment& env_;
  bool graded_;
  std::string text_;
  int points_ = 0;
};

}  // namespace tarnholm::early
