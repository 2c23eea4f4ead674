#pragma once

// A session's transcript as the runner writes it, for fixtures that drive a session with inputs.
#include <string>
#include <string_view>

#include "cli/inputs.h"
#include "game/game_session.h"

namespace tarnholm::testing_inputs {

/// The events the session has not handed over yet, as text.
inline std::string takenText(GameSession& game) {
  std::string text;
  for (const TranscriptEvent& event : game.takeEvents()) appendText(text, event);
  return text;
}

/// Applies the input and gives the transcript it wrote.
inline std::string appliedText(GameSession& game, std::string_view input) {
  applyInput(game, parseInput(input));
  return takenText(game);
}

/// Runs the game for `seconds` and gives the transcript of that time.
inline std::string ranText(GameSession& game, double seconds) {
  game.run(seconds);
  return takenText(game);
}

}  // namespace tarnholm::testing_inputs
