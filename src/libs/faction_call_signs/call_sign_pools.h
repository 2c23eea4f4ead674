#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tarnholm {

/// What faction call signs have not drawn yet in the current cycle. A scenario may preset a name
/// pool before its faction's first call sign; those names come first, the standard list after.
struct CallSignPools {
  /// The capital letters, one per text; nothing until the first random prefix.
  std::optional<std::vector<std::string>> call_sign_prefix_pool;
  std::vector<std::string> radadir_names;
  std::vector<std::string> dizede_names;
  std::vector<std::string> ghosts_names;
  std::vector<std::string> independent_names;
  /// The names of "Diver Uvud".
  std::vector<std::string> human_names;
  std::vector<std::string> devudored_names;
  std::vector<std::string> usn_names;
  std::vector<std::string> tsn_names;
  std::vector<std::string> cuf_names;
  std::vector<std::string> vedodoza_names;
};

}  // namespace tarnholm
