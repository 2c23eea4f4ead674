// The comms of Shipyard-Gamma and JC-88, the artifact report, the jump-carrier routine and the
// static-noise garbling.
#include <array>
#include <string>

#include "host/format.h"
#include "libs/utils.h"
#include "scenarios/scenario_08_atlantis/birth_of_the_atlantis.h"

namespace tarnholm {

namespace {

using Atlantis = BirthOfTheAtlantis;

constexpr std::string_view kStation = "station-comms";
constexpr std::string_view kCarrierComms = "JumpCarrier-comms";
constexpr std::string_view kArtifact = "artifact-comms";
// A carrier this close to the destination has arrived; the player ship must be this close too.
constexpr double kTripArrival = 10000.0;
constexpr double kArtifactRange = 2000.0;

// The report's questions in the order they are asked, each with the reading it is checked against.
struct Question {
  std::string_view text;
  int Atlantis::ArtifactReadings::*reading;
};
constexpr std::array<Question, 4> kQuestions{{
    {"Great, because our sensor readings are inconclusive. Can you report your readings to us?\n\nFirst, what is the "
     "beta radiation reading?",
     &Atlantis::ArtifactReadings::beta_radiation},
    {"Next, what is the ionic phase shift reading?", &Atlantis::ArtifactReadings::ionic_phase_shift},
    {"Next, what is the gravity disruption reading?", &Atlantis::ArtifactReadings::gravity_disruption},
    {"Finally, what is the doppler instability reading?", &Atlantis::ArtifactReadings::doppler_instability},
}};

}  // namespace

// ---- Shipyard-Gamma and JC-88 -------------------------------------------------------------------

void BirthOfTheAtlantis::shipyardGammaComms(Entity, Entity) {
  if (mission_state == &Atlantis::phase3FindHoleInTheRadadirDefenseLine) return;
  if (mission_state == &Atlantis::phase1WaitForContact) {
    setCommsMessage(_(kStation, "Atlantis-1, are you ready for your first mission?"));
    addCommsReply(_(kStation, "Yes."), [this] {
      setCommsMessage(format(
          _(kStation, "Your first mission: identify the odd readings coming from the nebula cloud near sector %s. Your "
                      "ship is not equipped to travel that far by itself, so jump carrier JC-88 has been tasked to "
                      "take you there. Dock with JC-88: it will handle the rest."),
          nebula_reference.getSectorName()));
      mission_state = &Atlantis::phase2WaitForJump;
    });
    addCommsReply(_(kStation, "No."), [this] { setCommsMessage(_(kStation, "Then hail us again when you are ready.")); });
    return;
  }
  if (mission_state == &Atlantis::phase2SeekArtifact || mission_state == &Atlantis::phase2ReportArtifactReadings) {
    artifactReportComms();
    return;
  }
  if (mission_state == &Atlantis::phase3ReportBackToShipyard) {
    setCommsMessage(_(kStation, "Thanks to the short-range quantum-entangled data communication radar we have "
                                "downloaded all the data your ship collected. We are working through it and will make "
                                "contact when we have more details."));
    mission_state = &Atlantis::phase3AnalyzingData;
    phase3AnalyzingData_timeout = 60.0;
    return;
  }
  setCommsMessage(_(kStation, "Good day, Atlantis-1.\n\nPlease continue with your current objective."));
}

void BirthOfTheAtlantis::jc88Comms(Entity, Entity) {
  if (mission_state == &Atlantis::phase3FindHoleInTheRadadirDefenseLine) return;
  if (mission_state == &Atlantis::phase2SeekArtifact || mission_state == &Atlantis::phase2ReportArtifactReadings) {
    artifactReportComms();
    return;
  }
  setCommsMessage(_(kCarrierComms, "Jump carrier JC-88 reporting. All system nominal."));
}

// ---- the artifact report ------------------------------------------------------------------------

void BirthOfTheAtlantis::artifactReportComms() {
  setCommsMessage(_(kArtifact, "Atlantis-1, did you find the source of the odd sensor readings?"));
  addCommsReply(_(kArtifact, "Yes."), [this] { askReading(0); });
  addCommsReply(_(kArtifact, "No."), [this] {
    setCommsMessage(_(kArtifact, "Then continue looking for it. Try launching some probes or asking the Science "
                                 "Officer if they notice any odd radar signatures."));
  });
}

void BirthOfTheAtlantis::askReading(std::size_t index) {
  setCommsMessage(_(kArtifact, kQuestions[index].text));
  for (int value = 1; value <= 10; ++value) {
    addCommsReply(std::to_string(value), [this, index, value] {
      reported_[index] = value;
      if (index + 1 < kQuestions.size()) {
        askReading(index + 1);
      } else {
        judgeReadings();
      }
    });
  }
}

void BirthOfTheAtlantis::judgeReadings() {
  for (std::size_t i = 0; i < kQuestions.size(); ++i) {
    if (reported_[i] != b20_readings.*kQuestions[i].reading) {
      setCommsMessage(
          _(kArtifact, "Can you confirm your readings and report back? These numbers do not match our readings at all."));
      return;
    }
  }
  const std::string doubt = _(kArtifact, "Are you sure? These readings are far off the normal scale.");
  if (closer(player, b20_artifact, kArtifactRange)) {
    setCommsMessage(doubt + " " + _(kArtifact, "They show the object to be very unstable. Move away from it!"));
    mission_state = &Atlantis::phase2WaitTillAwayFromObject;
  } else {
    setCommsMessage(doubt + " " + _(kArtifact, "Move close to the object for a second reading: the nebula might be "
                                               "disturbing your sensors."));
    mission_state = &Atlantis::phase2WaitTillNearObject;
  }
}

// ---- the jump carrier ---------------------------------------------------------------------------

bool BirthOfTheAtlantis::handleJumpCarrier(Entity jc, double source_x, double source_y, double dest_x, double dest_y,
                                           std::string_view jumping_message) {
  if (jumping_state == "wait_for_dock") {
    if (player.isDocked(jc)) {
      jc.orderFlyTowardsBlind(dest_x, dest_y);
      jc.sendCommsMessage(player, jumping_message);
      jumping_state = "wait_for_jump";
    }
  } else if (jumping_state == "wait_for_jump") {
    if (closer(jc, Vec2{dest_x, dest_y}, kTripArrival)) jumping_state = "check_for_player";
  } else if (jumping_state == "check_for_player") {
    jumping_state = "wait_for_dock";
    if (closer(player, Vec2{dest_x, dest_y}, kTripArrival)) return true;
    jc.orderFlyTowardsBlind(source_x, source_y);
    jc.sendCommsMessage(player, _("JumpCarrier-incCall", "Looks like the docking couplers detached prematurely.\n\n"
                                                         "This happens sometimes. I am on my way so we can try again."));
  }
  return false;
}

// ---- static noise -------------------------------------------------------------------------------

std::string BirthOfTheAtlantis::scrambleMessage(std::string_view message) {
  std::string text(message);
  // Too short to garble within its first and last bytes: passed on as it is.
  if (text.size() < 4) return format(_("station-incCall", "(The transmission is loaded with static noise.)\n\n%s"), text);
  const auto draw = [this](std::size_t last) { return static_cast<std::size_t>(irandom(1, static_cast<int>(last))); };
  // Seven stretches of two bytes each become three dashes.
  for (int i = 0; i < 7; ++i) {
    const std::size_t p = draw(text.size() - 3);
    text.replace(p, 2, "---");
  }
  for (const char* mark : {".", ".", ".", ".", ".", "*", "*", "*", "$", "$", "$"}) {
    const std::size_t p = draw(text.size() - 1);
    text.insert(p, mark);
  }
  return format(_("station-incCall", "(The transmission is loaded with static noise.)\n\n%s"), text);
}

}  // namespace tarnholm
