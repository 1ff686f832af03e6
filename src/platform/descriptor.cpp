/*
 * Closes owned descriptors, writes whole texts despite partial writes, and makes memory files that
 * are ready to be read.
 */
#include "platform/descriptor.h"

#include <poll.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>

namespace lapwell {

Descriptor::~Descriptor() {
  if (IsOpen()) close(number_);
}

bool WriteAll(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(descriptor, bytes.data(), bytes.size());
    if (written > 0) {
      bytes.remove_prefix(written);
    } else if (written < 0 && errno == EAGAIN) {
      // A non-blocking descriptor that is full is waited for, without a time limit. An interrupted
      // write is simply tried again.
      pollfd writable{descriptor, POLLOUT, 0};
      poll(&writable, 1, -1);
    } else if (written == 0 || errno != EINTR) {
      return false;
    }
  }
  return true;
}

Descriptor MemoryFile(std::string_view bytes) {
  Descriptor file(memfd_create("lapwell", MFD_CLOEXEC));
  // Writing leaves the offset at the end, so without the seek a reader would find nothing.
  if (!file.IsOpen() || !WriteAll(file.Number(), bytes) || lseek(file.Number(), 0, SEEK_SET) != 0) return Descriptor();
  return file;
}

}  // namespace lapwell
