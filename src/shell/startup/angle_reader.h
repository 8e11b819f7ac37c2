#pragma once
// The serial angle sensor on the spindle: each tick of Timer2 takes the
// first reading of what the port received since the last tick and, when
// it is more than 1.8 degrees from the view angle, makes it the view angle
// and the spindle readout.
#include <optional>
#include <string_view>

#include "shell/startup/shell_context.h"

namespace dorva::shell {

// The sensor angle of the first "Angle:" reading in the text: the number
// from the seventh character after the tag up to the next "C".
std::optional<double> FirstSensorAngle(std::string_view text);

void ReadAngleSensor(ShellContext& c);

}  // namespace dorva::shell
