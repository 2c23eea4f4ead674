#include "soak/crash_note.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <cstddef>

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(undefined_behavior_sanitizer)
#define TARNHOLM_SOAK_SANITIZED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define TARNHOLM_SOAK_SANITIZED 1
#endif

#ifdef TARNHOLM_SOAK_SANITIZED
#include <sanitizer/common_interface_defs.h>
#endif

namespace tarnholm::soak {
namespace {

// Written from signal handlers: a fixed buffer and write(2) only.
std::array<char, 512> note_text{};
std::size_t note_length = 0;

void writeNote() {
  if (note_length == 0) return;
  const std::string_view prefix = "\nsoak: crashed; replay with: ";
  [[maybe_unused]] ssize_t written = ::write(STDERR_FILENO, prefix.data(), prefix.size());
  written = ::write(STDERR_FILENO, note_text.data(), note_length);
  written = ::write(STDERR_FILENO, "\n", 1);
}

void onFatalSignal(int signal_number) {
  writeNote();
  std::signal(signal_number, SIG_DFL);
  std::raise(signal_number);
}

}  // namespace

void installCrashNote() {
#ifdef TARNHOLM_SOAK_SANITIZED
  // The sanitizers take the faults themselves and call this before they end the process; an
  // abort (std::terminate) they leave alone.
  __sanitizer_set_death_callback(writeNote);
  std::signal(SIGABRT, onFatalSignal);
#else
  for (const int signal_number : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) std::signal(signal_number, onFatalSignal);
#endif
}

void setCrashNote(std::string_view note) {
  note_length = std::min(note.size(), note_text.size());
  std::copy_n(note.data(), note_length, note_text.data());
}

}  // namespace tarnholm::soak
