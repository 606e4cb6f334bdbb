/*
 * Keeps the last device answer with its steady-clock time. It asks on the first call, and after
 * that only when no device was found and kRetryMs have passed (an answer at 1000 is asked again
 * from 4000).
 */
#include "practice/rules/sound_device.h"

#include <chrono>

void TSoundDeviceWatch::Answer(bool exists, std::uint64_t now) {
  asked_ = true;
  exists_ = exists;
  askedAt_ = now;
}

bool TSoundDeviceWatch::AskAgain(std::uint64_t now) const {
  if (!asked_) return true;
  return !exists_ && now - askedAt_ >= kRetryMs;
}

std::uint64_t SteadyMilliseconds() {
  using namespace std::chrono;
  return static_cast<std::uint64_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}
