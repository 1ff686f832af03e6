// What the programs that put a new event in the place of an old one say of the old event's files.
#pragma once

#include "handover/program.h"

namespace lapwell {

// Says that the files of the event whose name the new one took are gone.
void OldEventErasedMessage(const Reporter& reporter);

// Says that a replacement was given up once the old event's description had gone, and what finishes it.
void OldEventPartlyErasedMessage(const Reporter& reporter);

}  // namespace lapwell
