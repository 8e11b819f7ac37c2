#pragma once
// Main: the start-up of the workstation, in its fixed order. The main
// window's load runs inside it, at the main window's first use (the
// activation of the plan shape when CLRS closes).
#include <cstdint>
#include <optional>
#include <string_view>

#include "shell/startup/shell_context.h"

namespace dorva::shell {

inline constexpr char kHardwareFile[] = "c:\\windows\\pci.dll";
inline constexpr char kBadHardwareFile[] =
    "The hardware file c:\\windows\\pci.dll does not start with a parallel-port address: the machine port is "
    "taken to be the I/O card at 0x301.";

// The parallel port base address of the hardware file's first item: a
// whole number 1..65535 (decimal, or &H hexadecimal). nullopt otherwise.
std::optional<int32_t> PortBaseOf(std::string_view first_item);

// OutputLatch with bit 6 in the laser's off state for this board.
uint8_t LaserOffLatch(uint8_t latch, int16_t laser_inverted);

inline constexpr char kStartupFailed[] = "The workstation cannot start and will close. Reason: ";

// The 19 steps. Returns false when the program ended during start-up (the
// overlay device did not open, or a step failed in a way none foresaw: the
// operator is told why and the program shuts down).
bool RunMain(ShellContext& c);

// Step 2 and the polarity read after step 5 are also used on their own.
void ChooseMachinePort(ShellContext& c);

}  // namespace dorva::shell
