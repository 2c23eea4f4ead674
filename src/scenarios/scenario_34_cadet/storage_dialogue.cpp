// The save and restore dialogue of friendly stations, the docking permission, and the first
// patrol's start in the dispatch office.
#include "host/format.h"
#include "libs/mission_kit/random_picks.h"
#include "scenarios/scenario_34_cadet/cadet_patrol.h"

namespace tarnholm {

namespace {

constexpr std::string_view kCrypto = "crypto-comms";
constexpr std::string_view kStation = "station-comms";
constexpr std::size_t kMostSaves = 5;

}  // namespace

void CadetPatrol::getShipEncryptionKey(std::function<void(bool success, const std::string& ship_key)> nextFunction) {
  setCommsMessage(_(kCrypto, "Select alphabetic prefix"));
  for (const std::string_view word : cadet::stems()) {
    addCommsReply(std::string(word), [this, word, nextFunction] { keyDigitPage(std::string(word), 1, nextFunction); });
  }
}

void CadetPatrol::keyDigitPage(std::string prefix, int digit,
                               std::function<void(bool success, const std::string& ship_key)> nextFunction) {
  static constexpr std::string_view kPages[] = {"Key: %s\nEnter first digit", "Key: %s\nEnter second digit",
                                                "Key: %s\nEnter third digit"};
  static constexpr std::string_view kReplies[] = {"First digit is %i", "Second digit is %i", "Third digit is %i"};
  if (digit > 3) {
    setCommsMessage(format(_(kCrypto, "Key provided: %s"), prefix));
    nextFunction(store_cadet.contains(prefix), prefix);
    return;
  }
  // The pages show the word and the digits entered so far.
  setCommsMessage(format(_(kCrypto, kPages[digit - 1]), prefix));
  for (int d = 0; d <= 9; ++d) {
    addCommsReply(format(_(kCrypto, kReplies[digit - 1]), d), [this, prefix, digit, d, nextFunction] {
      keyDigitPage(format("%s%i", prefix, d), digit + 1, nextFunction);
    });
  }
}

void CadetPatrol::encryptNewShip() {
  const std::string key = generateShipEncryptionKey();
  const std::optional<int> level = fieldsOf(player).level;
  // A ship that has not begun is stored at the first patrol's level.
  store_cadet[key] = {player.getCallSign(), level.value_or(0)};
  stringStore();
  setCommsMessage(format(_(kCrypto, "Current ship state encrypted and stored using new key %s"), key));
}

void CadetPatrol::encryptExistingShip(bool success, const std::string& ship_key) {
  if (!success) {
    setCommsMessage(format(_(kCrypto, "No ship stored with encryption key %s"), ship_key));
    return;
  }
  store_cadet[ship_key] = {player.getCallSign(), fieldsOf(player).level.value_or(0)};
  stringStore();
  setCommsMessage(format(_(kCrypto, "Current ship state encrypted and stored using key provided %s"), ship_key));
}

void CadetPatrol::decryptShip(bool success, const std::string& ship_key) {
  const auto saved = store_cadet.find(ship_key);
  if (!success || saved == store_cadet.end()) {
    setCommsMessage(format(_(kCrypto, "No ship stored with encryption key %s"), ship_key));
    return;
  }
  player.setCallSign(saved->second.name);
  const int level = saved->second.level;
  fieldsOf(player).level = level;
  for (const cadet::RestoreStep& step : cadet::restoreSteps()) {
    if (step.level > level) break;
    if (step.change) applyChange(player, *step.change);
    if (step.home_turns && home_station.isValid()) {
      home_station.getOrCreate<cadet::StationFields>()->defensive_rotation = true;
    }
    const int reputation = step.reputation_high > step.reputation_low
                               ? irandom(step.reputation_low, step.reputation_high)
                               : step.reputation_low;
    player.addReputationPoints(reputation);
  }
  setCommsMessage(_(kCrypto, "Ship has been decrypted and restored"));
}

void CadetPatrol::beginFirstPatrol() {
  if (const std::optional<std::string> name = takeShipName(*this, player_ship_names_for, "Phobos M5P")) {
    player.setCallSign(*name);
  }
  fieldsOf(player).level = 0;
}

int CadetPatrol::commsEncryptDecrypt() {
  const std::size_t n = store_cadet.size();
  if (n == 0 && !fieldsOf(player).level) beginFirstPatrol();
  int count = 0;
  if (n <= kMostSaves) {
    addCommsReply(_(kCrypto, "Encrypt ship state for future retrieval"), [this, n] {
      setCommsMessage(_(kCrypto, "How would you like to encrypt the ship state for future retrieval?"));
      if (n > 0) {
        addCommsReply(_(kCrypto, "Reuse existing encryption key"), [this] {
          getShipEncryptionKey([this](bool success, const std::string& key) { encryptExistingShip(success, key); });
        });
      }
      if (n == kMostSaves) {
        addCommsReply(_(kCrypto, "Discard all encryption keys and create a new key"), [this] {
          clearStore();
          store_cadet.clear();
          encryptNewShip();
        });
      } else {
        addCommsReply(_(kCrypto, "Create a new encryption key"), [this] { encryptNewShip(); });
      }
    });
    ++count;
  }
  if (n > 0) {
    addCommsReply(_(kCrypto, "Retrieve and decrypt ship state from storage"), [this] {
      getShipEncryptionKey([this](bool success, const std::string& key) { decryptShip(success, key); });
    });
    ++count;
  }
  return count;
}

void CadetPatrol::scenarioMissionsUndocked() {
  const Entity ship = comms_source();
  if (ship.getCanDock()) return;
  addCommsReply(_(kStation, "Request permission to dock"), [this] {
    const std::string granted = _(kStation, "Permission granted");
    if (store_cadet.empty()) {
      setCommsMessage(granted);
    } else {
      setCommsMessage(
          format(_(kStation, "%s\nYou have the option to restore a previously encrypted ship when docked."), granted));
    }
    grantDockingPermission(comms_source());
  });
}

void CadetPatrol::grantDockingPermission(Entity ship) {
  ship.setCanDock(true);
  if (template_port_ && ship == player) *ship.getOrCreate<DockingPort>() = *template_port_;
}

int CadetPatrol::scenarioMissions() {
  const Entity ship = comms_source();
  if (!comms_target().isFriendly(ship)) return 0;
  int count = commsEncryptDecrypt();
  if (!fieldsOf(ship).level) {
    addCommsReply(_(kStation, "Ready for our first patrol mission"), [this] {
      beginFirstPatrol();
      setCommsMessage(format(_(kStation,
                               "Your call sign is now %s. You will be contacted for your first mission "
                               "shortly."),
                             player.getCallSign()));
    });
  }
  count += commsMissionUpgrades();
  return count;
}

}  // namespace tarnholm
