/*
 * Shows two fixed notices about an old event's files; neither touches a file, so each belongs
 * after the erasing has been done or given up.
 */
#include "forms/replacement_boxes.h"

#include "errors/error_boxes.h"

namespace lapwell {

void OldEventErasedMessage(const Reporter& reporter) {
  ErrorBox(reporter, {" The old event's entrants, bib", " indexes, times and sort files were",
                      " erased with its description.", ""});
}

void OldEventPartlyErasedMessage(const Reporter& reporter) {
  ErrorBox(reporter, {" The old event is partly erased. The", " next save of a new event under this",
                      " name finishes erasing it.", ""});
}

}  // namespace lapwell
