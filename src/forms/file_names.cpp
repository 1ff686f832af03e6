/*
 * Makes file names ready for display, respelling the last part from the disk or cutting the front.
 */
#include "forms/file_names.h"

#include "platform/code_page.h"
#include "toolkit/failure.h"
#include "toolkit/storage/paths.h"

namespace lapwell {

std::string SpeltAsOnDisk(const Disks& disks, std::string_view name) {
  const Location at = Check(Locate(disks, name));
  if (!at.Facts) return std::string(name);
  return std::string(name.substr(0, name.size() - LastName(name).size())) + ImportText(at.Name);
}

std::string FittedName(std::string_view name, std::size_t width) {
  constexpr std::string_view kCut = "...";
  if (name.size() <= width) return std::string(name);
  // At width 8, "marathon.dat" becomes "...n.dat": three dots and the last 5 characters, 8 in all.
  return std::string(kCut).append(name.substr(name.size() - (width - kCut.size())));
}

}  // namespace lapwell
