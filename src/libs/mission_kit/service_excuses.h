#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tarnholm {

class Environment;

/// The services a station may not give the ships docked with it.
enum class DockedService { scan_probes, hull_repair, energy };

/// The station's three excuses for not giving a service. The undocked pages spell the second
/// excuse for hull repair their own way ("whie").
std::span<const std::string_view> serviceExcuses(DockedService service, bool undocked_spelling = false);

/// The station's excuse for not giving a service: drawn (a whole roll from 1 to 3) and translated
/// in "stationServices-comms" the first time, and kept in `kept`, so that the station always gives
/// the same one.
const std::string& keptServiceExcuse(Environment& env, std::optional<std::string>& kept, DockedService service,
                                     bool undocked_spelling = false);

}  // namespace tarnholm
