// Failures above the file layer: each is an error number, raised where it is found and shown by the program's one
// error handler.
#pragma once

#include <exception>
#include <string>
#include <utility>

#include "platform/file_calls.h"

namespace lapwell {

// An open set: 200 + a FileCode is a number too, and a program may add its own.
enum class ErrorNumber : int {};

inline constexpr ErrorNumber kErrOutOfMemory{7};
inline constexpr ErrorNumber kErrOutOfRange{9};  // A mistake in the program; shown as an internal error.
inline constexpr ErrorNumber kErrPrinterFault{25};
inline constexpr ErrorNumber kErrFileNotFound{53};
inline constexpr ErrorNumber kErrDeviceFault{57};
inline constexpr ErrorNumber kErrDiskFull{61};
inline constexpr ErrorNumber kErrFileCorrupt{62};  // A file ends too soon, or is not what its name promises.
inline constexpr ErrorNumber kErrBadFileName{64};
inline constexpr ErrorNumber kErrTooManyFiles{67};
inline constexpr ErrorNumber kErrWriteProtected{70};
inline constexpr ErrorNumber kErrDiskNotReady{71};
inline constexpr ErrorNumber kErrPathNotFound{76};
inline constexpr ErrorNumber kErrNoRecords{150};
inline constexpr ErrorNumber kErrBibsNotIndexed{185};
inline constexpr ErrorNumber kErrIndexCorrupt{188};
inline constexpr ErrorNumber kErrEventFileCorrupt{252};
inline constexpr ErrorNumber kErrRecordLength{253};
inline constexpr ErrorNumber kErrDescriptionCorrupt{254};  // What EvSetup and EntryForm show in place of 252.
inline constexpr ErrorNumber kErrShortRead{255};

struct Failure : std::exception {
  explicit Failure(ErrorNumber number, std::string file = {}) : Number(number), File(std::move(file)) {}
  const char* what() const noexcept override { return "unhandled Lapwell error number"; }

  ErrorNumber Number;
  std::string File;  // The path of the file that failed, where the box is to name it; mostly empty.
};

[[noreturn]] inline void Raise(ErrorNumber number) { throw Failure(number); }
[[noreturn]] inline void Raise(ErrorNumber number, std::string file) { throw Failure(number, std::move(file)); }

// 200 + the code, so 199 for a short transfer.
constexpr ErrorNumber FileError(FileCode code) { return ErrorNumber{200 + static_cast<int>(code)}; }

// Raises FileError unless the call succeeded. `whenShort` is the number for a short transfer.
inline void Check(FileCode code, ErrorNumber whenShort = FileError(FileCode::Short)) {
  if (code != FileCode::Ok) Raise(code == FileCode::Short ? whenShort : FileError(code));
}

template <class T>
T Check(FileResult<T> result, ErrorNumber whenShort = FileError(FileCode::Short)) {
  Check(result.Code, whenShort);
  return std::move(result.Value);
}

}  // namespace lapwell
