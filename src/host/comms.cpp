#include "host/comms.h"

#include <algorithm>

#include "host/components/all.h"
#include "host/host.h"

namespace tarnholm {

void CommsWindows::setMessage(std::string_view text) {
  building_.message = std::string(text);
  message_set_ = true;
}

void CommsWindows::addReply(std::string caption, std::function<void(EntityHandle, EntityHandle)> callback) {
  building_.replies.push_back({std::move(caption), std::move(callback)});
}

template <class F>
bool CommsWindows::runHandler(EntityHandle ship, EntityHandle target, std::string_view where, F&& handler) {
  // Handlers may hail from inside a handler (a reply that opens comms elsewhere): keep the outer state.
  const EntityHandle outer_source = source_, outer_target = target_;
  CommsPage outer_page = std::move(building_);
  const bool outer_set = message_set_;
  source_ = ship;
  target_ = target;
  building_ = {};
  message_set_ = false;
  host_.call(nullptr, where, std::forward<F>(handler));
  const bool answered = message_set_;
  if (answered) {
    open_[ship] = std::move(building_);
  } else {
    open_.erase(ship);
  }
  source_ = outer_source;
  target_ = outer_target;
  building_ = std::move(outer_page);
  message_set_ = outer_set;
  return answered;
}

bool CommsWindows::answer(EntityHandle ship, EntityHandle target) {
  const auto* receiver = target.get<CommsReceiver>();
  if (!receiver) return false;
  if (receiver->callback) {
    const CommsFunction function = receiver->callback;
    return runHandler(ship, target, "comms function", [&] { function(ship, target); });
  }
  if (receiver->script.empty()) return false;
  const std::string script = receiver->script;  // copied: the script may change the receiver
  bool found = false;
  const bool answered = runHandler(ship, target, script, [&] {
    found = host_.hooks().run_comms_script && host_.hooks().run_comms_script(script);
  });
  if (!found) host_.log().write("Failed to find comms script: " + script);
  return answered;
}

bool CommsWindows::hail(EntityHandle ship, EntityHandle target) {
  auto* transmitter = ship.get<CommsTransmitter>();
  if (!transmitter || !target.isValid()) return false;
  transmitter->target = target;
  const auto* callsign = target.get<Callsign>();
  transmitter->target_name = callsign ? callsign->callsign : "?";
  const bool answered = answer(ship, target);
  if (auto* t = ship.get<CommsTransmitter>()) t->state = answered ? CommsState::Open : CommsState::Failed;
  return answered;
}

bool CommsWindows::accept(EntityHandle ship) {
  auto* transmitter = ship.get<CommsTransmitter>();
  if (!transmitter || transmitter->state != CommsState::Hailed) return false;
  const EntityHandle hailer = transmitter->target;
  const bool answered = hailer.isValid() && answer(ship, hailer);
  if (auto* t = ship.get<CommsTransmitter>()) t->state = answered ? CommsState::Open : CommsState::Inactive;
  return answered;
}

bool CommsWindows::choose(EntityHandle ship, std::string_view caption) {
  auto it = open_.find(ship);
  if (it == open_.end()) return false;
  const auto& replies = it->second.replies;
  auto reply = std::find_if(replies.begin(), replies.end(), [&](const CommsReply& r) { return r.caption == caption; });
  if (reply == replies.end()) return false;
  const auto callback = reply->callback;  // the reply rebuilds the page it lives on
  const auto* transmitter = ship.get<CommsTransmitter>();
  const EntityHandle target = transmitter ? transmitter->target : EntityHandle();
  const bool answered = runHandler(ship, target, "comms reply", [&] {
    if (callback) callback(ship, target);
  });
  if (!answered) close(ship);
  return true;
}

void CommsWindows::close(EntityHandle ship) {
  open_.erase(ship);
  if (auto* transmitter = ship.get<CommsTransmitter>()) transmitter->state = CommsState::Inactive;
}

const CommsPage* CommsWindows::page(EntityHandle ship) const {
  auto it = open_.find(ship);
  return it == open_.end() ? nullptr : &it->second;
}

}  // namespace tarnholm
