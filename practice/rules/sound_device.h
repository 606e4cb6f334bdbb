#pragma once
// Whether the short sounds have a device to go to, asked of the system no more
// often than it must be: a device found is believed until a sound is refused;
// none found, or a refusal, is asked again at the next sound once kRetryMs
// have passed (a headset plugged in later is heard without a restart).
#include <cstdint>

class TSoundDeviceWatch {
public:
  static constexpr std::uint64_t kRetryMs = 3000;

  // The system's answer, asked at now (milliseconds of a steady clock).
  void Answer(bool exists, std::uint64_t now);
  // Whether the system is to be asked before a sound at now.
  bool AskAgain(std::uint64_t now) const;
  // The last answer: a sound may be handed over.
  bool Exists() const { return exists_; }
  // The system refused a sound at now: no device until asked again.
  void Refused(std::uint64_t now) { Answer(false, now); }

private:
  bool asked_ = false;
  bool exists_ = false;
  std::uint64_t askedAt_ = 0;
};

// The watch's clock: milliseconds of the steady clock.
std::uint64_t SteadyMilliseconds();
