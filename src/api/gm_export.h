#pragma once

// The GM export text, shared by the export of free objects (gm_export.cpp) and of template-based
// ships and stations (gm_export_ship.cpp): script literals, setter calls and the basics.
#include <string>
#include <string_view>
#include <vector>

#include "api/entity.h"
#include "host/components/enums.h"
#include "host/registries.h"

namespace tarnholm::gm_export {

/// A real as printf's "%.<decimals>f" writes it. Infinities and NaN have no literal, so they are
/// written as expressions that give them: "(1/0)", "(-1/0)" and "(0/0)".
std::string numberLiteral(double value, int decimals);
/// A real as "%d" writes it: truncated towards 0. Beyond the range of whole numbers (and for
/// infinities and NaN) as `numberLiteral(value, 0)`.
std::string wholeLiteral(double value);
/// The text between single quotes, escaped so that it reads back unchanged and stays on one line.
std::string textLiteral(std::string_view value);
/// "true" or "false".
std::string flagLiteral(bool value);

/// Appends ":method(arg, arg ...)", each argument already a literal.
void appendCall(std::string& out, std::string_view method, const std::vector<std::string>& args = {});

/// Position and rotation, faction, call sign and scan states. `default_scan_state` is the state
/// that the kind's creation call gives every faction, so it is not written again.
void appendBasics(std::string& out, Entity entity, ScanState default_scan_state);

/// The basics, then what the ship or station changed against the records of its template.
void appendShipChanges(std::string& out, Entity entity, const ShipTemplateData& tpl, ScanState default_scan_state);

}  // namespace tarnholm::gm_export
