// The angle sensor on a pseudo-terminal the test holds the other end of:
// the line settings, readings turning the view, a reading cut by a tick,
// the backlog of a late tick, a changed port and the port going away.
#include "shell/startup/angle_reader.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <thread>
#include <unistd.h>

#include "shell/startup/main1_load.h"
#include "shell/startup/serial_port.h"
#include "shell/ui/main1.h"
#include "shell/ui/station_fixture.h"

namespace dorva::shell::test {
namespace {

Main1& MainWindow(Station& st) { return dynamic_cast<Main1&>(*st.ws->forms().Find("main1")); }

// The test's end of a pseudo-terminal; the port opens the other.
struct Pty {
  Pty() {
    master = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (master >= 0 && ::grantpt(master) == 0 && ::unlockpt(master) == 0) slave = ::ptsname(master);
    // A second opening of the slave only to look at its settings and queue.
    if (!slave.empty()) peek = ::open(slave.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
  }
  ~Pty() {
    CloseMaster();
    if (peek >= 0) ::close(peek);
  }
  void CloseMaster() {
    if (master >= 0) ::close(master);
    master = -1;
  }
  // Sends text and waits until the port's side has it all queued.
  void Send(const std::string& text) {
    ASSERT_EQ(::write(master, text.data(), text.size()), static_cast<ssize_t>(text.size()));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    int queued = 0;
    while (::ioctl(peek, FIONREAD, &queued) == 0 && queued < static_cast<int>(text.size()) &&
           std::chrono::steady_clock::now() < deadline)
      std::this_thread::yield();
    ASSERT_GE(queued, static_cast<int>(text.size())) << text;
  }
  int master = -1, peek = -1;
  std::string slave;
};

TEST(shell_AngleReader, SensorTextReadings) {
  const struct {
    const char* text;
    std::optional<double> angle;
  } cases[] = {
      {"Angle: 90.0 C", 90},
      {"xx Angle:  270.5C\r\n", 270.5},
      {"Angle: 1.5 CAngle: 7 C", 1.5},  // the first reading only
      {"Angle:\t+.5 C", 0.5},
      {"Angle: 360 C", 360},
      {"Angle: 10.5deg C", 10.5},  // the leading number
      {"angle: 90 C", std::nullopt},
      {"Angle: 90", std::nullopt},
      {"Angle: C", std::nullopt},
      {"Angle: &H5A C", std::nullopt},
      {"Angle: -5 C", std::nullopt},
      {"Angle: 400 C", std::nullopt},
      {"Angle: nan C", std::nullopt},
      {"Angle: inf C", std::nullopt},
      {"Angle:", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(FirstSensorAngle(c.text), c.angle) << c.text;
  EXPECT_EQ(UnfinishedReading("Angle: 90 C xx Angle: 4"), "Angle: 4");
  EXPECT_EQ(UnfinishedReading("Angle: 90 C"), "");
  EXPECT_EQ(UnfinishedReading("zzz Ang"), "Ang");
  EXPECT_EQ(UnfinishedReading("Angle: " + std::string(300, '9')), "");
}

class AngleSensorOnPty : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(pty.slave.empty());
    SetInt16Slots(st.File("CLRS"), {{kAngleReaderSlot, 1}});
    st.options.serial = &port;
    ASSERT_TRUE(st.Start());
    st.s().shell.calibration.StepsPerEighthTurn = 400;
  }
  void Tick(double seconds = 0.5) {
    now += seconds;
    MainWindow(st).TimerN(2).Tick();
  }

  Pty pty;
  double now = 100;
  PosixSerialPort port{[this](int com) { return com == 1 ? pty.slave : "/nonexistent/tty"; }, [this] { return now; }};
  Station st;
};

TEST_F(AngleSensorOnPty, LineSettingsAndReadingsTurnTheView) {
  EXPECT_TRUE(st.windows().TimerEnabled(2));
  EXPECT_TRUE(st.op.shown().empty());
  termios tio{};
  ASSERT_EQ(::tcgetattr(pty.peek, &tio), 0);
  EXPECT_EQ(::cfgetispeed(&tio), B9600);
  EXPECT_EQ(::cfgetospeed(&tio), B9600);
  EXPECT_EQ(tio.c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
  EXPECT_FALSE(tio.c_cflag & PARENB);
  EXPECT_FALSE(tio.c_cflag & CSTOPB);

  const struct {
    const char* text;
    double before, after;
  } cases[] = {
      {"Angle: 90.0 C", 0, -90},
      {"Angle: 270.0 C", 0, 90},
      {"Angle: 1.5 C", 0, 0},   // 1.5 degrees away: too little
      {"Angle: 2 C", 0, -2},
      {"Angle: 180 C", 180, 180},  // D = 360
      {"Angle: 10 C Angle: 20 C", 0, -10},
      {"junk C 12", 5, 5},
      {"Angle: xyz C", 5, 5},
  };
  for (const auto& c : cases) {
    st.s().shell.ViewAngle = c.before;
    pty.Send(c.text);
    Tick();
    EXPECT_DOUBLE_EQ(st.s().shell.ViewAngle, c.after) << c.text;
  }
  st.s().shell.ViewAngle = 0;
  pty.Send("Angle: 90.0 C");
  Tick();
  EXPECT_EQ(st.s().acq.Motor1Position, -2 * 400);
  EXPECT_DOUBLE_EQ(st.s().machine.SpindleDegree, -90);
}

TEST_F(AngleSensorOnPty, ReadingSplitOverTicksAndTheBacklogOfALateTick) {
  pty.Send("xx Angle: 4");
  Tick();
  EXPECT_DOUBLE_EQ(st.s().shell.ViewAngle, 0);
  pty.Send("5.0 C");
  Tick();
  EXPECT_DOUBLE_EQ(st.s().shell.ViewAngle, -45);

  // Readings that piled up while no tick came are stale.
  pty.Send("Angle: 10.0 C");
  Tick(1.5);
  EXPECT_DOUBLE_EQ(st.s().shell.ViewAngle, -45);
  Tick();
  EXPECT_DOUBLE_EQ(st.s().shell.ViewAngle, -45);
  pty.Send("Angle: 20.0 C");
  Tick();
  EXPECT_DOUBLE_EQ(st.s().shell.ViewAngle, -20);
}

TEST_F(AngleSensorOnPty, ChangedPortReopensAndAPortThatGoesAwayIsToldOnce) {
  OpenAngleSensor(st.ctx(), 1);  // the same port: stays open, nothing told
  EXPECT_TRUE(port.IsOpen());
  OpenAngleSensor(st.ctx(), 2);  // a port that is not there
  EXPECT_FALSE(port.IsOpen());
  EXPECT_FALSE(st.windows().TimerEnabled(2));
  ASSERT_EQ(st.op.shown().size(), 1u);
  EXPECT_EQ(st.op.shown()[0].text, kSerialOpenFailed);
  OpenAngleSensor(st.ctx(), 1);
  EXPECT_TRUE(port.IsOpen());
  EXPECT_TRUE(st.windows().TimerEnabled(2));

  pty.CloseMaster();
  Tick();
  Tick();
  ASSERT_EQ(st.op.shown().size(), 2u);
  EXPECT_EQ(st.op.shown()[1].text, kSerialLost);
  EXPECT_FALSE(port.IsOpen());
  EXPECT_FALSE(st.windows().TimerEnabled(2));
}

}  // namespace
}  // namespace dorva::shell::test
