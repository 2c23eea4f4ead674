// The scheme that every task evaluation shares: grades, points, ratings and the clock text.
#include "scenarios/scenario_33_early/evaluation.h"

#include <cmath>

namespace tarnholm::early {

Grade timeGrade(double seconds, Thresholds limits) {
  if (seconds < limits.superior) return Grade::Superior;
  if (seconds < limits.exceed) return Grade::Exceed;
  if (seconds < limits.competent) return Grade::Competent;
  return Grade::Needs;
}

Grade amountGrade(double amount, Thresholds limits) {
  if (amount >= limits.superior) return Grade::Superior;
  if (amount >= limits.exceed) return Grade::Exceed;
  if (amount >= limits.competent) return Grade::Competent;
  return Grade::Needs;
}

int gradePoints(Grade grade) {
  switch (grade) {
    case Grade::Superior: return 3;
    case Grade::Exceed: return 2;
    case Grade::Competent: return 1;
    case Grade::Needs: return 0;
  }
  return 0;
}

std::string colonTime(double time) {
  if (time > 3600) {
    const double hours = std::floor(time / 3600);
    const double rest = time - hours * 3600;
    const double minutes = std::floor(rest / 60);
    const double seconds = std::floor(rest - minutes * 60);
    return format("%s:%02d:%02d", hours, minutes, seconds);
  }
  if (time > 60) {
    const double minutes = std::floor(time / 60);
    const double seconds = std::floor(time - minutes * 60);
    return format("%s:%02d", minutes, seconds);
  }
  return numberText(std::floor(time));
}

std::string Report::gradeText(Grade grade, Form form) const {
  static constexpr std::string_view kLetters[] = {"S", "E", "C", "N"};
  static constexpr std::string_view kWords[] = {"Superior", "Exceeds expectations", "Competent", "Needs improvement"};
  const auto index = static_cast<std::size_t>(grade);
  return tr(form == Form::Letter ? kLetters[index] : kWords[index]);
}

void Report::mark(Grade grade, Form form, int points) {
  points_ += points;
  if (graded_) text_ = format("%s %s", text_, gradeText(grade, form));
}

void Report::time(std::string_view fmt, std::optional<double> seconds, Thresholds limits, Form form) {
  const std::string shown = seconds ? colonTime(*seconds) : "--";
  if (fmt.starts_with("%s\n")) {
    add(fmt, shown);
  } else {
    first(fmt, shown);
  }
  mark(seconds ? timeGrade(*seconds, limits) : Grade::Needs, form);
}

std::string Report::finish(std::string_view score_format, const Cutoffs& cutoffs) {
  if (!graded_) return text_;
  static constexpr std::string_view kRatings[] = {"Perfect", "Superior", "Exceeds expectations", "Competent"};
  std::string rating = tr("Needs improvement");
  for (std::size_t i = 0; i < cutoffs.size(); ++i) {
    if (points_ >= cutoffs[i]) {
      rating = tr(kRatings[i]);
      break;
    }
  }
  text_ = format(tr(score_format), text_, points_, rating);
  text_ = format(tr("%s\n\nFor each subtask, the single letter evaluations are:\n    N = Needs improvement\n    C = "
                    "Competent\n    E = Exceeds expectations\n    S = Superior"),
                 text_);
  return text_;
}

}  // namespace tarnholm::early
