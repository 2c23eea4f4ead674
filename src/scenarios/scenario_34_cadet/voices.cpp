// The spoken versions of the mission's calls, one clip at a time, and the ship's long-range radar
// under the sensor jammers.
#include "host/format.h"
#include "libs/mission_kit/row_lookup.h"
#include "scenarios/scenario_34_cadet/cadet_patrol.h"

namespace tarnholm {

namespace {

// The pause after a clip whose length the mission does not know.
constexpr double kUnknownClipGap = 20;

}  // namespace

void CadetPatrol::playVoice(std::string_view clip) {
  if (!server_voices || voice_played.contains(clip)) return;
  voice_queue.emplace_back(clip);
  voice_played[std::string(clip)] = true;
}

void CadetPatrol::handleVoiceQueue() {
  if (voice_queue.empty()) return;
  if (voice_play_time) {
    if (getScenarioTime() > *voice_play_time) voice_play_time.reset();
    return;
  }
  const std::string clip = voice_queue.front();
  playSoundFile(format("audio/scenario/34/sa_34_%s.ogg", clip));
  if (const cadet::VoiceClip* known = findRow(cadet::voiceClips(), clip)) {
    voice_play_time = getScenarioTime() + known->length + 1;
  } else {
    print(
        format("voice clip %s has no length: the next clip waits %i seconds", clip, static_cast<int>(kUnknownClipGap)));
    voice_play_time = getScenarioTime() + kUnknownClipGap;
  }
  voice_queue.erase(voice_queue.begin());
}

void CadetPatrol::updatePlayerLongRangeSensors(double delta, Entity ship) {
  // No station of the patrol lends its sensor boost.
  comms_.updateLongRangeSensors(
      delta, ship,
      {.jammers = sensor_jammer_list, .lends = [](Entity) { return false; }, .sensor_impact = sensor_impact});
}

}  // namespace tarnholm
