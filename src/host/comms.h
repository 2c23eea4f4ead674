#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/entity_handle.h"

namespace tarnholm {

class Host;

/// A reply button of a comms page; the callback gets (comms_source, comms_target).
struct CommsReply {
  std::string caption;
  std::function<void(EntityHandle, EntityHandle)> callback;
};

/// What the relay screen of a player ship shows: the page text and its replies.
struct CommsPage {
  std::string message;
  std::vector<CommsReply> replies;
};

/// The comms windows of the player ships. A hail runs the hailed entity's comms function, else its
/// comms script, with `comms_source` and `comms_target` set; a handler that sets no message
/// refuses the hail. Choosing a reply calls it, and it builds the next page.
class CommsWindows {
 public:
  explicit CommsWindows(Host& host) : host_(host) {}

  // ---- while a handler runs -------------------------------------------------------------------
  EntityHandle source() const { return source_; }
  EntityHandle target() const { return target_; }
  /// Sets the page text; a later call replaces it.
  void setMessage(std::string_view text);
  /// Adds a reply after those before.
  void addReply(std::string caption, std::function<void(EntityHandle, EntityHandle)> callback);

  // ---- the crews' side, for tests and the runner ----------------------------------------------
  /// The crew of `ship` hails `target`. True when the target answered with a page.
  bool hail(EntityHandle ship, EntityHandle target);
  /// The crew accepts an incoming hail (the transmitter is "hailed"): the hailer's receiver runs.
  bool accept(EntityHandle ship);
  /// Chooses the reply with this caption on the open page; false when there is none.
  bool choose(EntityHandle ship, std::string_view caption);
  /// Closes the window; the transmitter goes back to "inactive".
  void close(EntityHandle ship);
  /// The open page of the ship, or null.
  const CommsPage* page(EntityHandle ship) const;

 private:
  // Runs `target`'s comms receiver for `ship`; true when it set a message.
  bool answer(EntityHandle ship, EntityHandle target);
  template <class F>
  bool runHandler(EntityHandle ship, EntityHandle target, std::string_view where, F&& handler);

  Host& host_;
  EntityHandle source_;
  EntityHandle target_;
  CommsPage building_;
  bool message_set_ = false;
  std::map<EntityHandle, CommsPage> open_;  // by player ship
};

}  // namespace tarnholm
