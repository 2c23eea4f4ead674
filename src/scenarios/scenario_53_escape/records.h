#pragma once

// The records that the dialogues read on the objects they talk about. A reply can be chosen after
// its object is gone; it then reads a blank record that nothing keeps.
#include "api/entity.h"
#include "libs/comms_data.h"
#include "scenarios/scenario_53_escape/fields.h"

namespace tarnholm::escape {

template <class Record>
Record& recordOn(Entity object) {
  if (Record* found = object.getOrCreate<Record>()) return *found;
  static Record blank;
  blank = Record{};
  return blank;
}

inline CommsData& recordOf(Entity object) { return recordOn<CommsData>(object); }

}  // namespace tarnholm::escape
