#include "host/comms.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "host/components/all.h"
#include "host/host.h"

namespace tarnholm {

void CommsWindows::setMessage(std::string_view text) {
  if (!handling_) return;  // no dialogue to show it in
  building_.message = std::string(text);
  message_set_ = true;
}

void CommsWindows::addReply(std::string caption, std::function<void(EntityHandle, EntityHandle)> callback) {
  if (!handling_) return;
  building_.replies.push_back({std::move(caption), std::move(callback)});
}

template <class F>
bool CommsWindows::runHandler(EntityHandle ship, EntityHandle target, std::string_view where, F&& handler) {
  // Handlers may hail from inside a handler (a reply that opens comms elsewhere): keep the outer state.
  const EntityHandle outer_source = source_, outer_target = target_;
  CommsPage outer_page = std::move(building_);
  const bool outer_set = message_set_;
  const bool outer_handling = handling_;
  handling_ = true;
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
  handling_ = outer_handling;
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

namespace {

// A ship whose crew answers its own hails and chats.
bool isPlayerShip(EntityHandle entity) { return entity.has<PlayerControl>() && entity.has<CommsTransmitter>(); }

// The transmitter of the player ship that `ship`'s comms are with, when its comms are with `ship`
// too; else null.
CommsTransmitter* partnerOf(EntityHandle ship) {
  const auto* transmitter = ship.get<CommsTransmitter>();
  if (!transmitter || !isPlayerShip(transmitter->target)) return nullptr;
  auto* partner = transmitter->target.get<CommsTransmitter>();
  return partner->target == ship ? partner : nullptr;
}

void setPartner(CommsTransmitter& transmitter, EntityHandle partner) {
  transmitter.target = partner;
  const auto* callsign = partner.get<Callsign>();
  transmitter.target_name = callsign ? callsign->callsign : "?";
}

}  // namespace

bool CommsWindows::hail(EntityHandle ship, EntityHandle target) {
  auto* transmitter = ship.get<CommsTransmitter>();
  if (!transmitter || !target.isValid()) return false;
  open_.erase(ship);  // a page from before is gone, whatever the answer
  setPartner(*transmitter, target);
  transmitter->state = CommsState::Opening;
  if (isPlayerShip(target) && target != ship) {
    auto& hailed = target.getChecked<CommsTransmitter>();
    if (hailed.state != CommsState::Inactive && hailed.state != CommsState::Broken) {
      transmitter->state = CommsState::Failed;
      return false;
    }
    hailed.state = CommsState::Hailed;
    hailed.incomming_message.clear();
    setPartner(hailed, ship);
    return false;
  }
  const bool answered = answer(ship, target);
  if (auto* t = ship.get<CommsTransmitter>()) t->state = answered ? CommsState::Open : CommsState::Failed;
  return answered;
}

bool CommsWindows::accept(EntityHandle ship) {
  auto* transmitter = ship.get<CommsTransmitter>();
  if (!transmitter) return false;
  if (transmitter->state == CommsState::HailedGm) {
    transmitter->state = CommsState::OpenGm;
    return true;
  }
  if (transmitter->state != CommsState::Hailed) return false;
  if (CommsTransmitter* partner = partnerOf(ship); partner && partner->state == CommsState::Opening) {
    partner->state = CommsState::OpenPlayer;
    transmitter->state = CommsState::OpenPlayer;
    return true;
  }
  const EntityHandle hailer = transmitter->target;
  const bool answered = hailer.isValid() && answer(ship, hailer);
  if (auto* t = ship.get<CommsTransmitter>()) t->state = answered ? CommsState::Open : CommsState::Inactive;
  return answered;
}

void CommsWindows::reject(EntityHandle ship) {
  auto* transmitter = ship.get<CommsTransmitter>();
  if (!transmitter || (transmitter->state != CommsState::Hailed && transmitter->state != CommsState::HailedGm)) return;
  if (CommsTransmitter* partner = partnerOf(ship); partner && partner->state == CommsState::Opening) {
    partner->state = CommsState::Failed;
  }
  transmitter->state = CommsState::Inactive;
}

bool CommsWindows::runReply(EntityHandle ship, std::function<void(EntityHandle, EntityHandle)> callback) {
  const auto* transmitter = ship.get<CommsTransmitter>();
  const EntityHandle target = transmitter ? transmitter->target : EntityHandle();
  // Every page opened with a partner; a reply would read it and its records after it is gone.
  if (!ship.isValid() || !target.isValid()) {
    close(ship);
    return false;
  }
  const bool answered = runHandler(ship, target, "comms reply", [&] {
    if (callback) callback(ship, target);
  });
  if (!answered) close(ship);
  return true;
}

bool CommsWindows::choose(EntityHandle ship, std::string_view caption) {
  auto it = open_.find(ship);
  if (it == open_.end()) return false;
  const auto& replies = it->second.replies;
  auto reply = std::find_if(replies.begin(), replies.end(), [&](const CommsReply& r) { return r.caption == caption; });
  if (reply == replies.end()) return false;
  return runReply(ship, reply->callback);
}

bool CommsWindows::choose(EntityHandle ship, int index) {
  auto it = open_.find(ship);
  if (it == open_.end() || index < 0 || static_cast<std::size_t>(index) >= it->second.replies.size()) return false;
  return runReply(ship, it->second.replies[static_cast<std::size_t>(index)].callback);
}

void CommsWindows::say(EntityHandle ship, std::string_view line) {
  auto* transmitter = ship.get<CommsTransmitter>();
  if (!transmitter) return;
  const auto* callsign = ship.get<Callsign>();
  const std::string text = (callsign ? callsign->callsign : "?") + ": " + std::string(line) + "\n";
  if (transmitter->state == CommsState::OpenGm) {
    transmitter->incomming_message += text;
  } else if (CommsTransmitter* partner = partnerOf(ship);
             transmitter->state == CommsState::OpenPlayer && partner && partner->state == CommsState::OpenPlayer) {
    transmitter->incomming_message += text;
    partner->incomming_message += text;
  }
}

void CommsWindows::close(EntityHandle ship) {
  open_.erase(ship);
  if (CommsTransmitter* partner = partnerOf(ship)) {
    if (partner->state == CommsState::OpenPlayer) partner->state = CommsState::Closed;
    if (partner->state == CommsState::Hailed) partner->state = CommsState::Inactive;
    if (partner->state == CommsState::Opening) partner->state = CommsState::Failed;
  }
  if (auto* transmitter = ship.get<CommsTransmitter>()) {
    transmitter->state = CommsState::Inactive;
    transmitter->target = EntityHandle();
    transmitter->target_name.clear();
  }
}

const CommsPage* CommsWindows::page(EntityHandle ship) const {
  auto it = open_.find(ship);
  return it == open_.end() ? nullptr : &it->second;
}

}  // namespace tarnholm
