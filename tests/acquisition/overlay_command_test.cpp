// The command channel to the overlay device: nothing on route 0, the
// vocabulary byte for byte, one "MCI Error" box per failed command, the
// overlay grab through "1.bmp" and the row buffers by handle.
#include <gtest/gtest.h>

#include "acquisition/capture_rig.h"
#include "platform/raster/bmp.h"

namespace dorva::acquisition {
namespace {

using namespace testing_rig;

// The vocabulary as the device is sent it; blanks are part of the commands.
struct Command {
  const char* text;
  const char* reply;
};
const Command kProtocol[] = {
    {"open overlay alias vb style child parent 1234", ""},
    {"set vb memory buffer format to rgb", ""},
    {"freeze vb  wait ", ""},
    {"save vb 1.bmp ", ""},
    {"unfreeze vb  wait ", ""},
    {"freeze vb", ""},
    {"unfreeze vb", ""},
    {"freeze vb wait", ""},
    {"set vb indicator  off", ""},
    {"unfreeze vb wait", ""},
    {"capability vb has rgb", "true"},
    {"get vb limit hue", "0 255"},
    {"get vb limit brightness", "0 255"},
    {"set vb saturation to 90", ""},
    {"set vb hue to 30", ""},
    {"get vb display", "128 90 128 30"},
    {"set vb brightness to 140", ""},
    {"set vb contrast to 120", ""},
    {"set vb red to 1", ""},
    {"set vb green to 2", ""},
    {"set vb blue to 3", ""},
    {"put vb video at 10 20 320 240", ""},
    {"window vb state hide ", ""},
    {"window vb state maximized ", ""},
    {"window vb state show ", ""},
    {"window vb handle 1234", ""},
    {"put vb frame at 0 0 200 150 ", ""},
    {"put vb source at 0 0 400 300 ", ""},
    {"put vb destination at 0 0 400 300 ", ""},
    {"copy vb at 0 0 200 150", ""},
    {"paste vb at 200 0 0 0 ", ""},
    {"paste vb at 200 150 0 0 ", ""},
    {"paste vb at 0 150 0 0 ", ""},
    {"set vb source number to 0 wait", ""},
    {"set vb source number to 2 wait", ""},
    {"close vb", ""},
};

TEST(OverlayCommandTest, RouteZeroSendsNothing) {
  CaptureRig rig;
  rig.s.shell.settings.OverlayCaptureMode = 0;
  for (const Command& c : kProtocol) EXPECT_EQ(rig.capture->SendMciCommand(c.text), "");
  EXPECT_TRUE(rig.bench->overlay().received().empty());
  EXPECT_TRUE(rig.op.shown().empty());
}

TEST(OverlayCommandTest, EveryCommandOfTheVocabularyIsAnswered) {
  CaptureRig rig;
  rig.s.shell.settings.OverlayCaptureMode = 1;
  std::vector<std::string> sent;
  for (const Command& c : kProtocol) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(rig.capture->SendMciCommand(c.text), c.reply);
    sent.push_back(c.text);
  }
  EXPECT_EQ(rig.bench->overlay().received(), sent);
  EXPECT_TRUE(rig.op.shown().empty());
  EXPECT_EQ(rig.bench->overlay().setting("contrast"), 120);
}

TEST(OverlayCommandTest, FailedCommandsShowOneBoxEach) {
  CaptureRig rig;
  rig.s.shell.settings.OverlayCaptureMode = 1;
  auto& device = rig.bench->overlay();
  rig.capture->SendMciCommand(kProtocol[0].text);
  device.InjectError("freeze vb", 300);
  EXPECT_EQ(rig.capture->SendMciCommand("freeze vb  wait "), "ERR");
  EXPECT_EQ(rig.capture->SendMciCommand("freeze vb  wait "), "");  // the injection was for one command
  EXPECT_EQ(rig.capture->SendMciCommand("fly vb"), "ERR");
  ASSERT_EQ(rig.op.shown().size(), 2u);
  EXPECT_EQ(rig.op.shown()[0].title, "MCI Error");
  EXPECT_EQ(rig.op.shown()[0].text, "freeze vb  wait \n" + device.ErrorString(300));
  EXPECT_EQ(rig.op.shown()[1].text, "fly vb\n" + device.ErrorString(bench::VirtualOverlay::kUnknownCommand));

  // Grabs against a closed device: one box for every command of every grab.
  rig.op.clear();
  rig.capture->SendMciCommand("close vb");
  raster::Image frame;
  EXPECT_FALSE(rig.capture->OverlayGrab(frame));
  EXPECT_FALSE(rig.capture->OverlayGrab(frame));
  EXPECT_EQ(rig.op.shown().size(), 6u);
}

TEST(OverlayCommandTest, OverlayGrabAndRowBuffersFromTheFrozenFrame) {
  CaptureRig rig;
  rig.s.shell.settings.OverlayCaptureMode = 1;
  ASSERT_TRUE(rig.paths().MkDir("data"));
  ASSERT_TRUE(rig.paths().ChDir("data"));
  rig.capture->SendMciCommand(kProtocol[0].text);
  raster::Image frame;
  ASSERT_TRUE(rig.capture->OverlayGrab(frame));
  EXPECT_TRUE(std::filesystem::exists(rig.station() / "data" / "1.bmp"));
  EXPECT_EQ(rig.bench->overlay().received().back(), "unfreeze vb  wait ");
  ASSERT_EQ(frame.Width(), 160);
  EXPECT_NEAR(DarkWidth(frame, 80, bench::kGroundLevel, bench::kStoneLevel), BoxWidthAt(0), 1.0);

  // One freeze: the saved file and a row buffer show the same frame.
  auto& memory = rig.bench->memory();
  uint32_t block = memory.Alloc(160 * 3);
  rig.capture->SendMciCommand("freeze vb wait");
  rig.capture->SendMciCommand("save vb 1.bmp ");
  EXPECT_EQ(rig.capture->SendMciCommand("save vb memory buffer at  0  80  160  1 handle  " + std::to_string(block) +
                                        " wait "),
            "");
  rig.capture->SendMciCommand("unfreeze vb wait");
  auto saved = *raster::LoadPictureFile(rig.station() / "data" / "1.bmp");
  auto row = memory.Lock(block);
  for (int x = 0; x < 160; ++x) {
    int32_t c = saved.GetPixel(x, 80);
    EXPECT_EQ(row[x * 3], c & 0xFF);
    EXPECT_EQ(row[x * 3 + 1], (c >> 8) & 0xFF);
    EXPECT_EQ(row[x * 3 + 2], (c >> 16) & 0xFF);
  }
  // A block too small for the rows asked for is an error, not an overrun.
  EXPECT_EQ(rig.capture->SendMciCommand("save vb memory buffer at  0  80  160  2 handle  " + std::to_string(block) +
                                        " wait "),
            "ERR");
}

}  // namespace
}  // namespace dorva::acquisition
