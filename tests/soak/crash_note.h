#pragma once

#include <string_view>

namespace tarnholm::soak {

/// What a crash prints before the process dies: a fatal signal, a sanitizer report or an
/// exception that reached `std::terminate` leaves no chance to report from the game loop, so the
/// loop keeps the current replay line here and the handlers write it to stderr.
void installCrashNote();
/// The line printed on a crash from now on (cut to a fixed length); empty prints nothing.
void setCrashNote(std::string_view note);

}  // namespace tarnholm::soak
