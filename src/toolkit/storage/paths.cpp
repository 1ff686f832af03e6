#include "toolkit/storage/paths.h"

#include <algorithm>

#include "toolkit/text.h"

namespace lapwell {

PathParts SplitPath(std::string_view path) {
  std::string rest(path);
  std::ranges::replace(rest, '/', '\\');

  PathParts parts;
  const std::size_t rooted = rest.find(":\\");
  if (const std::size_t colon = rooted == std::string::npos ? rest.find(':') : rooted; colon != std::string::npos) {
    parts.Drive = TrimCtl(std::string_view(rest).substr(0, colon), Trim::Left);
    rest.erase(0, colon + 1);
  }
  if (const std::size_t last = rest.rfind('\\'); last != std::string::npos) {
    parts.Directory = rest.substr(0, last);
    rest.erase(0, last + 1);
  }
  if (!parts.Directory.empty() && !parts.Directory.starts_with('\\')) parts.Directory.insert(0, 1, '\\');
  parts.Name = rest;
  return parts;
}

std::string_view LastName(std::string_view path) {
  if (const std::size_t last = path.find_last_of("\\/"); last != std::string_view::npos) return path.substr(last + 1);
  return path.size() >= 2 && path[1] == ':' ? path.substr(2) : path;
}

std::string WithoutExtension(std::string_view path) {
  const std::size_t nameStart = path.size() - LastName(path).size();
  const std::size_t dot = path.find('.', nameStart);
  return std::string(dot == nameStart ? path : path.substr(0, dot));
}

}  // namespace lapwell
