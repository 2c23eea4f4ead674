// What every story step shares: slots, deadlines, log entries, clips and the declared ends.
#include <string>

#include "host/format.h"
#include "scenarios/scenario_62_whatThePellory/what_the_pellory.h"

namespace tarnholm {

namespace {

constexpr std::string_view kClipFolder = "audio/scenario/62/";
// The point near Camden where the opening's readings lie.
constexpr Vec2 kReadingsPoint{-51273, -88975};

}  // namespace

void WhatThePellory::install(PlotSlot& slot, Step step, std::string_view name) {
  slot.step = step;
  slot.name = name;
}

bool WhatThePellory::passed(double deadline) const { return getScenarioTime() > deadline; }

void WhatThePellory::storyLog(std::string_view colour, const std::string& text) const {
  player.addToShipLog(text, colour);
}

void WhatThePellory::playClip(std::string_view file) { playSoundFile(std::string(kClipFolder) + std::string(file)); }

void WhatThePellory::declare(std::string_view text, std::string_view winner) {
  globalMessage(format(text, player.getCallSign()));
  victory(winner);
}

Vec2 WhatThePellory::playerAt() const { return player.getPosition().value_or(Vec2{}); }

Entity WhatThePellory::enemyAt(std::string_view template_name, std::string_view faction, std::string_view call_sign,
                               Vec2 at) {
  return CpuShip().setTemplate(template_name).setFaction(faction).setCallSign(call_sign).setPosition(at.x, at.y);
}

std::string WhatThePellory::readingsSector() const { return getSectorName(kReadingsPoint.x, kReadingsPoint.y); }

}  // namespace tarnholm
