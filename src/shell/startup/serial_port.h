#pragma once
// The angle sensor's serial port (MSComm1): COM port n is the host's
// /dev/ttyS(n-1), opened at 9600 baud, no parity, 8 data bits, 1 stop bit,
// read without waiting. The port is ours alone while open (a port another
// program holds counts as busy and does not open).
#include <functional>
#include <string>

namespace dorva::shell {

class SerialPort {
 public:
  virtual ~SerialPort() = default;
  virtual bool Open(int com_port) = 0;
  virtual void Close() = 0;
  virtual bool IsOpen() const = 0;
  // Everything received since the last read.
  virtual std::string ReadAll() = 0;
  // A read found the device gone; the port stays useless until reopened.
  virtual bool Lost() const { return false; }
};

class PosixSerialPort : public SerialPort {
 public:
  // The device of a COM port number, and the monotonic seconds the reads
  // are timed by.
  using DeviceOf = std::function<std::string(int com_port)>;
  using Seconds = std::function<double()>;
  static std::string HostDevice(int com_port);
  static double SteadySeconds();

  explicit PosixSerialPort(DeviceOf device = HostDevice, Seconds now = SteadySeconds)
      : device_(std::move(device)), now_(std::move(now)) {}
  ~PosixSerialPort() override { Close(); }
  bool Open(int com_port) override;
  void Close() override;
  bool IsOpen() const override { return fd_ >= 0; }
  // A read more than kStaleSeconds after the one before drops what piled
  // up meanwhile: those readings are old and would turn the view back.
  std::string ReadAll() override;
  bool Lost() const override { return lost_; }
  static constexpr double kStaleSeconds = 1.0;

 private:
  DeviceOf device_;
  Seconds now_;
  int fd_ = -1;
  bool lost_ = false;
  double last_read_ = 0;
};

}  // namespace dorva::shell
