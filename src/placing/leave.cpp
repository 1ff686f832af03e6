/*
 * Asks how to leave a placing and turns the answer into a Leave, with ToMain kept apart from
 * starting over.
 */
#include "placing/leave.h"

#include "forms/questions.h"

namespace lapwell::placing {

std::optional<Leave> LeavePlacingDialog(Console& console) {
  const LeaveChoice choice = AskLeave(console, {"Start Placing Over", Window2(console)});
  if (choice == LeaveChoice::Cancel) return std::nullopt;
  return choice == LeaveChoice::ToMain ? Leave::ToMain : Leave::StartOver;
}

}  // namespace lapwell::placing
