/*
 * Supplies elapsed seconds and dates from the host's clocks or from a manually advanced one, with
 * Time::Now falling back to the system clock while no clock is set.
 */
#include "engine/core/Time.h"

RealClock::RealClock() : start_(std::chrono::steady_clock::now()) {}

double RealClock::Seconds() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

std::chrono::system_clock::time_point RealClock::Now() const { return std::chrono::system_clock::now(); }

VirtualClock::VirtualClock(std::chrono::system_clock::time_point start) : wallStart_(start) {}

std::chrono::system_clock::time_point VirtualClock::Now() const {
  // Derived afresh from the running total, so truncation to whole clock ticks does not build up
  // over many advances.
  return wallStart_ + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                          std::chrono::duration<double>(seconds_));
}

std::chrono::system_clock::time_point Time::Now() {
  return s_.clock ? s_.clock->Now() : std::chrono::system_clock::now();
}
