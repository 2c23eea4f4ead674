// The audio messages of the plots: a call from a station, a transcript in the ship's log, and a
// pair of play buttons on Relay and Operations, added once per game.
#include <array>

#include "scenarios/scenario_54_patrol/patrol_duty.h"

namespace tarnholm {

namespace patrol {

namespace {

constexpr std::string_view kIntoLog = "Audio message received, auto-transcribed into log, stored for playback: ";

constexpr std::array<AudioMessage, kAudioCount> kAudio{{
    {"UTPLNT441", "UPlanitia1Audio-incCall",
     "Audio message received, auto-transcribed to log, stored for playback: UTPLNT441", "UPlanitia1Audio-shipLog",
     "UPlanitia1Audio-buttonRelay", "UPlanitia1Audio-buttonOperations", "defendUtopiaMsgButton",
     "defendUtopiaMsgButtonOps", "audio/scenario/54/sa_54_AuthMBDefend.ogg"},
    {"UTPLNT477", "UPlanitia2Audio-incCall",
     "Audio message received, auto-transcribed to log, stored for playback: UTPLNT477", "UPlanitia2Audio-shipLog",
     "UPlanitia2Audio-buttonRelay", "UPlanitia2Audio-buttonOperations", "utopiaBreakMsgButton",
     "utopiaBreakMsgButtonOps", "audio/scenario/54/sa_54_AuthMBBreak.ogg"},
    {"VLMRSNSR003", "Velmora1Audio-incCall", "", "Velmora1Audio-shipLog", "Velmora1Audio-buttonRelay",
     "Velmora1Audio-buttonOperations", "playMsgFromVelmoraButton", "playMsgFromVelmoraButtonOps",
     "audio/scenario/54/sa_54_VantrelSensorTech.ogg"},
    {"MINSTN014", "Kojak1Audio-incCall", "", "Kojak1Audio-shipLog", "Kojak1Audio-buttonRelay",
     "Kojak1Audio-buttonOperations", "playMsgFromSickStationButton", "playMsgFromSickStationButtonOps",
     "audio/scenario/54/sa_54_MinerSickRequest.ogg"},
    {"BTHSDA034", "Kojak4Audio-incCall", "", "Kojak4Audio-shipLog", "Kojak4Audio-buttonRelay",
     "Kojak4Audio-buttonOperations", "playMsgKojakButton", "playMsgKojakButtonOps",
     "audio/scenario/54/sa_54_KojakThanks.ogg"},
    {"UTPLNT103", "UPlanitia3Audio-incCall", "", "UPlanitia3Audio-shipLog", "UPlanitia3Audio-buttonRelay",
     "UPlanitia3Audio-buttonOperations", "playUtopiaPlanitiaSensorMsgButton", "playUtopiaPlanitiaSensorMsgButtonOps",
     "audio/scenario/54/sa_54_AmbrelSensorTech.ogg"},
    {"BTHSDA271", "Lisbon1Audio-incCall", "", "Lisbon1Audio-shipLog", "Lisbon1Audio-buttonRelay",
     "Lisbon1Audio-buttonOperations", "playLisbonMsgButton", "playLisbonMsgButtonOps",
     "audio/scenario/54/sa_54_BethesdaAdmin.ogg"},
    {"MINSTN019", "Kojak2Audio-incCall", "", "Kojak2Audio-shipLog", "Kojak2Audio-buttonRelay",
     "Kojak2Audio-buttonOperations", "playMsg2FromSickStationButton", "playMsg2FromSickStationButtonOps",
     "audio/scenario/54/sa_54_MinerSickAboard.ogg"},
    {"BTHSDA002", "Kojak3Audio-incCall", "", "Kojak3Audio-shipLog", "Kojak3Audio-buttonRelay",
     "Kojak3Audio-buttonOperations", "playMsgFromBethesdaButton", "playMsgFromBethesdaButtonOps",
     "audio/scenario/54/sa_54_BethesdaDoctor.ogg"},
    {"TSQGDN038", "Nabbit3Audio-incCall", "", "Nabbit3Audio-shipLog", "Nabbit3Audio-buttonRelay",
     "Nabbit3Audio-buttonOperations", "playNabbitTuneMsgButton", "playNabbitTuneMsgButtonOps",
     "audio/scenario/54/sa_54_NabbitTune.ogg"},
    {"UTPLNT116", "UPlanitia5Audio-incCall", "Audio message received, stored for playback: UTPLNT116",
     "UPlanitia5Audio-shipLog", "UPlanitia5Audio-buttonRelay", "UPlanitia5Audio-buttonOperations", "artSoundButton",
     "artSoundButtonOps", "audio/scenario/54/sa_54_UPScienceGet.ogg"},
}};

}  // namespace

std::span<const AudioMessage> audioMessages() { return kAudio; }

}  // namespace patrol

void PatrolDuty::sendAudio(Entity sender, Entity ship, Audio id, const std::string& transcript) {
  const patrol::AudioMessage& message = patrol::audioMessages()[static_cast<std::size_t>(id)];
  const std::string call =
      message.call.empty() ? std::string(patrol::kIntoLog) + std::string(message.tag) : std::string(message.call);
  sender.sendCommsMessage(ship, _(message.call_context, call));
  if (!transcript.empty()) ship.addToShipLog(transcript, "Yellow");
  addPlayButtons(ship, id);
}

void PatrolDuty::addPlayButtons(Entity ship, Audio id) {
  const std::size_t index = static_cast<std::size_t>(id);
  if (buttons_added_[index]) return;
  buttons_added_[index] = true;
  button_ship_[index] = ship;
  const patrol::AudioMessage& message = patrol::audioMessages()[index];
  const std::string caption = "|> " + std::string(message.tag);
  ship.addCustomButton("Relay", message.relay_key, _(message.relay_context, caption), [this, id] { playAudio(id); });
  ship.addCustomButton("Operations", message.operations_key, _(message.operations_context, caption),
                       [this, id] { playAudio(id); });
}

void PatrolDuty::playAudio(Audio id) {
  const std::size_t index = static_cast<std::size_t>(id);
  const patrol::AudioMessage& message = patrol::audioMessages()[index];
  playSoundFile(message.clip);
  const Entity ship = button_ship_[index];
  ship.removeCustom(message.relay_key);
  ship.removeCustom(message.operations_key);
  if (index < patrol::kExpiringAudio) holders_[index].reset();
}

}  // namespace tarnholm
