// The file layer, whole: files by handle, the hidden holds and marks beside a name, and files rewritten whole.
#pragma once

#include "toolkit/storage/file_handles.h"  // IWYU pragma: export
#include "toolkit/storage/name_marks.h"    // IWYU pragma: export
#include "toolkit/storage/work_files.h"    // IWYU pragma: export
