// When the short sounds ask the system again whether a device exists.
#include <gtest/gtest.h>

#include "practice/rules/sound_device.h"

namespace {

TEST(SoundDeviceWatch, NoDeviceIsAskedForAgainAfterAWhileAndAFoundOneIsBelievedUntilRefused) {
  constexpr std::uint64_t start = 1000000, retry = TSoundDeviceWatch::kRetryMs;
  TSoundDeviceWatch device;
  EXPECT_TRUE(device.AskAgain(start)) << "never asked";
  device.Answer(false, start);  // none at start-up
  EXPECT_FALSE(device.Exists());
  EXPECT_FALSE(device.AskAgain(start + retry - 1)) << "not at every key";
  EXPECT_TRUE(device.AskAgain(start + retry));
  device.Answer(true, start + retry);  // a headset plugged in
  EXPECT_TRUE(device.Exists());
  EXPECT_FALSE(device.AskAgain(start + 3600 * 1000));
  device.Refused(start + 4000);  // and pulled out
  EXPECT_FALSE(device.Exists());
  EXPECT_FALSE(device.AskAgain(start + 4000 + retry - 1));
  EXPECT_TRUE(device.AskAgain(start + 4000 + retry));
}

}  // namespace
