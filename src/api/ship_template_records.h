#pragma once

// What the files of the ship-template builder share: the records it writes into.
#include <cstddef>

#include "host/component_records.h"

namespace tarnholm::ship_template_records {

/// Element `index` (from 0) of T's list in the template; null when the template has no such element.
template <class T>
Patch<typename T::Element>* elementAt(ComponentRecords& components, int index)
  requires HasElementList<T>
{
  auto* record = components.find<T>();
  if (!record || index < 0 || static_cast<std::size_t>(index) >= record->elements.size()) return nullptr;
  return &record->elements[static_cast<std::size_t>(index)];
}

/// Adds the record of T with its defaults, or removes it.
template <class T>
void switchPresence(ComponentRecords& components, bool enabled) {
  if (enabled) {
    components.set<T>();
  } else {
    components.remove<T>();
  }
}

}  // namespace tarnholm::ship_template_records
