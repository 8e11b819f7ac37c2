#pragma once
// The angle sensor's serial port (MSComm1): COM port n is the host's
// /dev/ttyS(n-1), opened at 9600 baud, no parity, 8 data bits, 1 stop bit,
// read without waiting.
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
};

class PosixSerialPort : public SerialPort {
 public:
  ~PosixSerialPort() override { Close(); }
  bool Open(int com_port) override;
  void Close() override;
  bool IsOpen() const override { return fd_ >= 0; }
  std::string ReadAll() override;

 private:
  int fd_ = -1;
};

}  // namespace dorva::shell
