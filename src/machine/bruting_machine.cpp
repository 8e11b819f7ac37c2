#include "machine/bruting_machine.h"

namespace dorva::machine {

void BrutingMachine::ClearRunOver() {
  s_.machine.RunOver = 0;
  host_.UnloadRunOverWindow();
}

void BrutingMachine::HideBruterLamps() { host_.HideBruterLamps(); }

void BrutingMachine::PauseBruter(int16_t) {
  Note("PauseBruter");
  s_.machine.BruterRunning = 0;
  ClearRunOver();
}

void BrutingMachine::SelectBruterOperation(int item) {
  Note("SelectBruterOperation " + std::to_string(item));
  if ((item >= 1 && item <= 5) || item == 7) s_.machine.BruterOperation = static_cast<int16_t>(item);
}

void BrutingMachine::StopBruter(int16_t) {
  Note("StopBruter");
  s_.machine.BruterRunning = 0;
}

}  // namespace dorva::machine
