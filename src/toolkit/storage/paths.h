// Taking typed paths apart, without looking at any disk. '/' separates as well as '\'.
#pragma once

#include <string>
#include <string_view>

namespace lapwell {

struct PathParts {
  std::string Drive;      // Without its colon.
  std::string Directory;  // Like "\RACES\2026"; empty for the root, and when there is none.
  std::string Name;
  bool operator==(const PathParts&) const = default;
};

// A directory always comes back as if from the root, so "RACES\EV1" lies in "\RACES".
PathParts SplitPath(std::string_view path);

// What follows the drive and the directory.
std::string_view LastName(std::string_view path);

// Whether a file that is given this last name can be found again: it is not hidden, and holds no wildcard or colon.
inline bool CanNameNewFile(std::string_view name) {
  return !name.starts_with('.') && name.find_first_of("*?:") == std::string_view::npos;
}

// Cuts the last name before its first '.', unless that is its first character. Dots in the directory stay.
std::string WithoutExtension(std::string_view path);

}  // namespace lapwell
