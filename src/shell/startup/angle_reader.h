#pragma once
// The serial angle sensor on the spindle: each tick of Timer2 takes the
// first reading of what the port received since the last tick and, when
// it is more than 1.8 degrees from the view angle, makes it the view angle
// and the spindle readout. A reading cut in two by a tick is finished by
// the next one; a port that goes away is told once and closed.
#include <optional>
#include <string>
#include <string_view>

#include "shell/startup/shell_context.h"

namespace dorva::shell {

inline constexpr char kSerialLost[] =
    "The angle sensor's serial port stopped answering: the angle reader is off until the port is set again.";

// The sensor angle of the first "Angle:" reading in the text: the decimal
// number from the seventh character after the tag up to the next "C";
// nothing when there is none or it is not a finite angle of 0..360.
std::optional<double> FirstSensorAngle(std::string_view text);

// What of text to keep for the next tick: an unfinished last reading (or
// the start of a tag), nothing otherwise.
std::string UnfinishedReading(std::string_view text);

// Opens the sensor's port (closing one open on another number); a port
// that does not open is told and leaves Timer2 off.
void OpenAngleSensor(ShellContext& c, int port);

void ReadAngleSensor(ShellContext& c);

}  // namespace dorva::shell
