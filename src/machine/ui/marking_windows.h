#pragma once
// The two marking windows of the machine room, registered with the
// program's windows: mark11 (the laser marking window) and frmMarkPanel
// (the manual marking window).
#include <cstddef>
#include <functional>
#include <string>
#include <sys/types.h>

#include "common/shared_state.h"
#include "machine/machine_services.h"
#include "machine/marking_machine.h"
#include "platform/runtime/path_layer.h"
#include "platform/ui/forms.h"

namespace dorva::machine::ui {

struct MarkingWindowContext {
  SharedState* state = nullptr;
  MarkingMachine* machine = nullptr;
  MachineHost* host = nullptr;
  const PathLayer* paths = nullptr;
  // The window that unloaded, for its menu item's check mark.
  std::function<void(const std::string& window)> unloaded;
  // The low-level write of "Panel.txt" and "last.txt"; tests hand in one that fails.
  std::function<ssize_t(int fd, const void* data, std::size_t size)> write;
};

void RegisterMarkingWindows(::dorva::ui::Forms& forms, MarkingWindowContext* context);

}  // namespace dorva::machine::ui
