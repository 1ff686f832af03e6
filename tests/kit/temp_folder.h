// A real folder that lasts as long as a test.
#pragma once

#include <string>

#include "platform/drives.h"

namespace lapwell {

class TempFolder {
 public:
  // Inside `parent`, or the system's place for temporary files.
  explicit TempFolder(const HostPath& parent = "");
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder();

  const HostPath& Path() const { return path_; }
  HostPath operator/(std::string_view name) const { return JoinHostPath(path_, name); }

  // Makes the folders on the way.
  void Put(std::string_view name, std::string_view bytes, unsigned permissions = 0644) const;

  // Throws when there is no such file.
  std::string Get(std::string_view name) const;

  // The real file calls, with this folder as C:.
  Disks AsDisks() const;

 private:
  HostPath path_;
};

}  // namespace lapwell
