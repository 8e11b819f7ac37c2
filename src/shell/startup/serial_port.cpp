/*
 * Holds one raw, non-blocking descriptor for the angle sensor and hands over what has arrived in
 * batches. ReadAll returns nothing until Open succeeds, and fd_ is set only after the lock and the
 * line settings have worked, so a failed Open leaves the port closed. A hang-up met while reading
 * sets lost_, which outlasts Close and is cleared by the next Open.
 */
#include "shell/startup/serial_port.h"

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace dorva::shell {

std::string PosixSerialPort::HostDevice(int com_port) { return "/dev/ttyS" + std::to_string(com_port - 1); }

double PosixSerialPort::SteadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

bool PosixSerialPort::Open(int com_port) {
  Close();
  lost_ = false;
  if (com_port < 1 || com_port > 256) return false;
  const std::string device = device_(com_port);
  const int fd = ::open(device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  termios tio{};
  // Another program holding the port: busy.
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || ::tcgetattr(fd, &tio) != 0) {
    ::close(fd);
    return false;
  }
  ::cfmakeraw(&tio);
  ::cfsetispeed(&tio, B9600);
  ::cfsetospeed(&tio, B9600);
  tio.c_cflag &= ~(PARENB | CSTOPB | CSIZE);
  tio.c_cflag |= CS8 | CLOCAL | CREAD;
  if (::tcsetattr(fd, TCSANOW, &tio) != 0) {
    ::close(fd);
    return false;
  }
  ::tcflush(fd, TCIFLUSH);  // nothing from before the port was ours
  fd_ = fd;
  // Staleness counts from the opening, so the first ReadAll is judged like later ones.
  last_read_ = now_();
  return true;
}

void PosixSerialPort::Close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

std::string PosixSerialPort::ReadAll() {
  std::string out;
  if (fd_ < 0 || lost_) return out;
  char buffer[512];
  for (;;) {
    const ssize_t n = ::read(fd_, buffer, sizeof buffer);
    if (n > 0) {
      out.append(buffer, static_cast<std::size_t>(n));
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK)) lost_ = true;  // hung up or gone
    break;
  }
  const double now = now_();
  // Last read at 10.0, now 11.2: the gap of 1.2 exceeds 1.0 and the batch is dropped; a gap of
  // exactly 1.0 keeps it.
  if (now - last_read_ > kStaleSeconds) out.clear();
  last_read_ = now;
  return out;
}

}  // namespace dorva::shell
