#pragma once

#include <string>
#include <string_view>

#include "game/transcript_event.h"

namespace tarnholm {

class StorageRecord;

/// Appends the event as one JSON object on a line of its own: "time" (seconds, to the
/// millisecond), "event" (the kind: "start", "log", "destroyed" ...) and the event's fields.
void appendJsonLine(std::string& out, const TranscriptEvent& event);
/// The same for the result of a function published in script storage: "event" is "call", with
/// "name" and "result".
void appendCallJsonLine(std::string& out, double time, std::string_view name, const StorageRecord& result);
/// The record as JSON text: whole numbers as integers, what JSON cannot hold (NaN, infinities) as
/// null, fields in the order they were first set.
std::string recordJson(const StorageRecord& record);

}  // namespace tarnholm
