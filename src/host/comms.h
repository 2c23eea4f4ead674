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
/// refuses the hail. Choosing a reply calls it, and it builds the next page. A hail on another
/// player ship waits for its crew, and an answered one opens a text chat between the two.
class CommsWindows {
 public:
  explicit CommsWindows(Host& host) : host_(host) {}

  // ---- while a handler runs -------------------------------------------------------------------
  EntityHandle source() const { return source_; }
  EntityHandle target() const { return target_; }
  /// Sets the page text; a later call replaces it. Outside a handler there is no page: nothing.
  void setMessage(std::string_view text);
  /// Adds a reply after those before; nothing outside a handler.
  void addReply(std::string caption, std::function<void(EntityHandle, EntityHandle)> callback);

  // ---- the crews' side: the crew commands, tests and the runner --------------------------------
  /// The crew of `ship` hails `target`. The ship's comms are "opening" while the target's handler
  /// runs, then "open" with its page, or "failed". A player ship that can take a hail is "hailed"
  /// instead, and `ship` stays "opening" until its crew answers. True when a page opened.
  bool hail(EntityHandle ship, EntityHandle target);
  /// The crew accepts an incoming hail: a scripted hailer's receiver runs ("open" with its page,
  /// else "inactive"); the hail of a player ship or of the GM opens a chat. False when nothing was
  /// waiting or no page or chat opened.
  bool accept(EntityHandle ship);
  /// The crew rejects an incoming hail ("inactive"); a player ship that is hailing sees it fail.
  void reject(EntityHandle ship);
  /// Chooses the reply with this caption on the open page. False when there is none, and when
  /// the ship or the partner of its page is gone: the reply then runs nothing and the window closes.
  bool choose(EntityHandle ship, std::string_view caption);
  /// Chooses reply `index` (0 the first) on the open page; false as for a caption.
  bool choose(EntityHandle ship, int index);
  /// Sends a line to the open chat: "call sign: line" joins the text that both sides see (with
  /// the GM, the ship's own).
  void say(EntityHandle ship, std::string_view line);
  /// Closes the window; the transmitter goes back to "inactive" with no partner. A player ship
  /// in a chat with it sees the comms "closed"; one that it was hailing is no longer hailed, and
  /// one that was hailing it sees its hail fail.
  void close(EntityHandle ship);
  /// The open page of the ship, or null.
  const CommsPage* page(EntityHandle ship) const;

 private:
  // Runs `target`'s comms receiver for `ship`; true when it set a message.
  bool answer(EntityHandle ship, EntityHandle target);
  // Runs a reply of the open page, copied: the reply rebuilds the page it lives on. Closes the
  // window when it set no message, or without running it when the ship or its partner is gone;
  // false then.
  bool runReply(EntityHandle ship, std::function<void(EntityHandle, EntityHandle)> callback);
  template <class F>
  bool runHandler(EntityHandle ship, EntityHandle target, std::string_view where, F&& handler);

  Host& host_;
  EntityHandle source_;
  EntityHandle target_;
  CommsPage building_;
  bool message_set_ = false;
  bool handling_ = false;  // while a comms function, script or reply runs
  std::map<EntityHandle, CommsPage> open_;  // by player ship
};

}  // namespace tarnholm
