// Voice messages with their playback buttons on Relay and the buttons' expiry, the relay
// station's orbit about Balindor Prime, and whether the ship can take a hail.
#include <cmath>

#include "scenarios/scenario_51_deliverAmbassador/deliver_ambassador.h"

namespace tarnholm {

using namespace ambassador;

namespace {

constexpr double kButtonLife = 180;
// Degrees per second of the relay station about the planet.
constexpr double kRelayTurnRate = 0.25;

}  // namespace

void DeliverAmbassador::recordedMessage(Entity sender, Playback label, std::string_view transcript) {
  audioNotice(sender, label);
  player.addToShipLog(transcript, "Yellow");
  addPlaybackButton(label);
}

void DeliverAmbassador::audioNotice(Entity sender, Playback label) {
  const std::string code(playbackRow(label).code);
  sender.sendCommsMessage(player, _("audio-incCall", "Audio message received. Auto-transcribed into log. Stored for playback: " + code));
}

void DeliverAmbassador::addPlaybackButton(Playback label) {
  const PlaybackRow& row = playbackRow(label);
  std::optional<std::string>& field = playerFields().play_msg_button[static_cast<std::size_t>(label)];
  if (field) return;
  const std::string key = "play_msg_" + std::string(row.name) + "_button";
  field = key;
  const std::string clip(row.clip);
  player.addCustomButton("Relay", key, _("audio-buttonRelay", "|> " + std::string(row.code)), [this, label, clip, key] {
    playSoundFile(clip);
    player.removeCustom(key);
    playerFields().play_msg_button[static_cast<std::size_t>(label)].reset();
  });
}

void DeliverAmbassador::audioButtonTimers() {
  PlayerFields& fields = playerFields();
  if (!fields.message_expire_time) fields.message_expire_time.emplace();
  const double now = getScenarioTime();
  for (const PlaybackRow& row : playbackRows()) {
    if (!row.expires) continue;
    const auto at = static_cast<std::size_t>(row.label);
    std::optional<std::string>& button = fields.play_msg_button[at];
    if (!button) continue;
    std::optional<double>& expires = (*fields.message_expire_time)[at];
    if (!expires) expires = now + kButtonLife;
    if (now > *expires) {
      player.removeCustom(*button);
      button.reset();
    }
  }
}

void DeliverAmbassador::moveRelayStation(double delta) {
  if (!bpcommnex.isValid() || !balindorPrime.isValid()) return;
  RelayFields& relay = *bpcommnex.getOrCreate<RelayFields>();
  relay.bp_angle += delta * kRelayTurnRate;
  if (relay.bp_angle > 360) relay.bp_angle -= 360;
  const Vec2 centre = balindorPrime.getPosition().value_or(Vec2{});
  const Vec2 at = centre + vectorFromAngleNorth(relay.bp_angle, relay.bp_distance);
  bpcommnex.setPosition(at.x, at.y);
}

}  // namespace tarnholm
