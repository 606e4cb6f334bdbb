/*
 * Tests the main window's feedback: the four switch boxes, the Wubi decomposition pictures, the
 * short sounds and the background music. Expected pictures are loaded straight from the GIF
 * resources of the data modules and compared with the shown image by the pixels of their first
 * frame. FeedbackAudio tests skip unless a wave output device exists, and the Feedback music test
 * skips when one does, so one run covers only one side. Several tests end by checking that
 * boxes.Calls is empty, so a failing path must stay silent and raise no message box.
 */
#include <gtest/gtest.h>

#include "main_form_fixture.h"
#include "screenshot.h"

namespace {

using Feedback = MainFormTest;

// The picture a module holds under a number, decoded as the image would show it.
void PictureFrom(const char* module, int number, TPicture& picture) {
  // The resource is looked up as "MywbGIF" plus the number with type "GIF". If the module does not
  // load or lacks that resource, the picture is left untouched, which is what the one-module-only
  // check further down relies on.
  TModule m = LoadDataModule(BuiltProgramFolder() + module);
  TResourceView view;
  if (m && FindResourceView(m, "MywbGIF" + IntToStr(number), "GIF", view)) LoadGifPicture(view.Data, view.Size, picture);
  if (m) FreeDataModule(m);
}

// Two empty pictures never count as the same. Only frame 0 is compared, so later frames of an
// animated GIF may differ unnoticed.
bool SameFirstFrame(TPicture& a, TPicture& b) {
  if (a.Empty() || b.Empty() || a.Width() != b.Width() || a.Height() != b.Height()) return false;
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x)
      if (a.Frame(0).GetPixel(x, y) != b.Frame(0).GetPixel(x, y)) return false;
  return true;
}

// The order matters: the first click must give 0 and the second 1, both in the stored switch and
// in the live setting the pointer reaches.
TEST_F(Feedback, SwitchBoxesStoreTheNegationOfTheirCheck) {
  struct Box {
    TCheckBox* box;
    const char* value;
    int* switchValue;
  };
  const Box boxes[] = {{form->CheckBox1, "PlayMp3", &Practice.Settings.MusicOn},
                       {form->CheckBox2, "PlayWav", &Practice.Settings.KeySoundsOn},
                       {form->CheckBox3, "PlayPYWav", &Practice.Settings.PronunciationOn},
                       {form->CheckBox4, "PYOldTip", &Practice.Settings.OldPinyinHint}};
  for (const Box& b : boxes) {
    SCOPED_TRACE(b.value);
    Click(b.box->Handle());
    EXPECT_EQ(StoredSwitch(b.value), 0);
    EXPECT_EQ(*b.switchValue, 0);
    Click(b.box->Handle());
    EXPECT_EQ(StoredSwitch(b.value), 1);
    EXPECT_EQ(*b.switchValue, 1);
  }
}

// Number 0 must fail, leave the image empty and keep its design width. 3499 and 3500 sit on either
// side of the split: below 3500 the picture comes from wbrc1.dll, from 3500 on from wbrc2.dll, and
// the image takes the picture's own size.
TEST_F(Feedback, PicturesComeFromTheModuleOfTheirNumber) {
  const int designWidth = form->Image1->GetWidth();
  EXPECT_FALSE(form->ShowWubiPicture(0));
  EXPECT_TRUE(form->Image1->Picture()->Empty());
  EXPECT_EQ(form->Image1->GetWidth(), designWidth);

  for (int number : {3499, 3500}) {
    SCOPED_TRACE(number);
    ASSERT_TRUE(form->ShowWubiPicture(number));
    TPicture expected, other;
    PictureFrom(number < 3500 ? "wbrc1.dll" : "wbrc2.dll", number, expected);
    PictureFrom(number < 3500 ? "wbrc2.dll" : "wbrc1.dll", number, other);
    EXPECT_TRUE(other.Empty()) << "each number lies in one module only";
    EXPECT_TRUE(SameFirstFrame(*form->Image1->Picture(), expected));
    EXPECT_EQ(form->Image1->GetWidth(), expected.Width());
    EXPECT_EQ(form->Image1->GetHeight(), expected.Height());
  }
  Pump();
  ASSERT_TRUE(SaveWindowShot(form->Handle(), ArtefactFolder() + "main-window-picture.bmp"));
}

// Picture 1 is shown first so that a failing number has something to keep. Both -3 and 99999 must
// return false, leave picture 1's first frame in place and raise no box.
TEST_F(Feedback, NumberWithoutPictureKeepsTheImageSilently) {
  ASSERT_TRUE(form->ShowWubiPicture(1));
  TPicture before;
  before.Assign(*form->Image1->Picture());
  for (int number : {-3, 99999}) {
    EXPECT_FALSE(form->ShowWubiPicture(number));
    EXPECT_TRUE(SameFirstFrame(*form->Image1->Picture(), before));
  }
  EXPECT_TRUE(boxes.Calls.empty());
}

// Key sounds off makes both short sounds fail. With pronunciation on, an unknown resource name
// fails; with it off, even the name that plays in the audio tests fails.
TEST_F(Feedback, SoundsSwitchedOffOrMissingAreNotPlayed) {
  Practice.Settings.KeySoundsOn = 0;
  EXPECT_FALSE(form->PlayHitSound());
  EXPECT_FALSE(form->PlayErrorSound());
  Practice.Settings.PronunciationOn = 1;
  EXPECT_FALSE(form->PlayPronunciation("MyPyWAVnosuch9"));
  Practice.Settings.PronunciationOn = 0;
  EXPECT_FALSE(form->PlayPronunciation("MyPyWAVhao3"));
  EXPECT_TRUE(boxes.Calls.empty());
}

// One Timer2Timer call stands for one tick of the music loop; without a device the player must end
// up not ready.
TEST_F(Feedback, WithoutSoundDeviceTheMusicStaysSilent) {
  if (SoundDeviceExists()) GTEST_SKIP() << "a wave output device exists";
  EXPECT_NE(form->MediaPlayer1->Mode(), mpPlaying);
  form->Timer2Timer(form);
  EXPECT_EQ(form->MediaPlayer1->Mode(), mpNotReady);
}

// With a wave output device (ALSA's null device in the audio run).
using FeedbackAudio = MainFormTest;

TEST_F(FeedbackAudio, MusicFollowsItsSwitchAndLoopsOnlyWhenAllowed) {
  if (!SoundDeviceExists()) GTEST_SKIP() << "no wave output device";
  EXPECT_EQ(form->MediaPlayer1->Mode(), mpPlaying) << "idle music starts with the program";
  EXPECT_NE(form->MediaPlayer1->GetFileName().find("Test1.mp3"), std::string::npos);

  Click(form->CheckBox1->Handle());
  EXPECT_NE(form->MediaPlayer1->Mode(), mpPlaying);
  Click(form->CheckBox1->Handle());
  EXPECT_EQ(form->MediaPlayer1->Mode(), mpPlaying);
  // Switching the music back on restarts it, so its position must be under 2000 right after the
  // click.
  EXPECT_LT(form->MediaPlayer1->Position(), 2000u) << "switched on again, the music starts from its beginning";

  // A game or article run: the loop leaves the music off.
  form->MediaPlayer1->Stop();
  // MusicAllowed 0 stands for a game or article run: the tick must leave the stopped player
  // stopped, and 1 must let the same tick start it again.
  form->Session->MusicAllowed = 0;
  form->Timer2Timer(form);
  EXPECT_EQ(form->MediaPlayer1->Mode(), mpStopped);
  form->Session->MusicAllowed = 1;
  form->Timer2Timer(form);
  EXPECT_EQ(form->MediaPlayer1->Mode(), mpPlaying);
}

// A missing file leaves the player not ready, three loop ticks must not change that, and no box is
// raised.
TEST_F(FeedbackAudio, MissingMusicLeavesThePlayerNotReadyAndTheLoopIdle) {
  if (!SoundDeviceExists()) GTEST_SKIP() << "no wave output device";
  form->PlayBackgroundMusic("NoSuchMusic.mp3");
  EXPECT_EQ(form->MediaPlayer1->Mode(), mpNotReady);
  for (int second = 0; second < 3; ++second) form->Timer2Timer(form);
  EXPECT_EQ(form->MediaPlayer1->Mode(), mpNotReady);
  EXPECT_TRUE(boxes.Calls.empty());
}

TEST_F(FeedbackAudio, ShortSoundsAreHandedToTheSystem) {
  if (!SoundDeviceExists()) GTEST_SKIP() << "no wave output device";
  EXPECT_TRUE(form->PlayHitSound());
  EXPECT_TRUE(form->PlayErrorSound());
  EXPECT_TRUE(form->PlayPronunciation("MyPyWAVhao3"));
}

// An answer of no device recorded just now must make the hit sound fail without asking at each
// key. Backdated by kRetryMs, the answer is old enough to be asked again, and since a device
// exists both sounds then play.
TEST_F(FeedbackAudio, ADeviceMissingAtStartUpIsAskedForAgainNowAndThen) {
  if (!SoundDeviceExists()) GTEST_SKIP() << "no wave output device";
  Practice.SoundDevice.Answer(false, SteadyMilliseconds());  // none a moment ago
  EXPECT_FALSE(form->PlayHitSound()) << "not asked again at every key";
  Practice.SoundDevice.Answer(false, SteadyMilliseconds() - TSoundDeviceWatch::kRetryMs);
  EXPECT_TRUE(form->PlayHitSound()) << "plugged in since";
  EXPECT_TRUE(form->PlayErrorSound());
}

}  // namespace
