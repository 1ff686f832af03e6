/*
 * Turns a program's path into a place on the host in two stages, and turns host paths back into
 * drive paths. Planning works on text alone: it picks the drive, puts that drive's current
 * directory in front of a relative path and resolves the dots. Locating then walks the planned
 * names from the drive's root, asking the host about each one through the file calls in Disks. The
 * plan holds views into the caller's path and into Disks, so both must stay unchanged until the
 * walk ends.
 */
#include "platform/drives.h"

#include <algorithm>

#include "platform/code_page.h"

namespace lapwell {
namespace {

constexpr std::string_view kSeparators = "\\/";

// Empty pieces are dropped, so "A\\B" and "\A\B\" both give A and B, and a piece always has a
// first character.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators) {
  std::vector<std::string_view> pieces;
  while (!text.empty()) {
    const std::size_t end = std::min(text.find_first_of(separators), text.size());
    if (end > 0) pieces.push_back(text.substr(0, end));
    // At the last piece, end is the text's size, and stepping over a separator that is not there
    // would run past the end.
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return pieces;
}

bool IsDriveLetter(char letter) { return letter >= 'A' && letter <= 'Z'; }

// A path as a drive and the names that lead down from its root.
struct Route {
  char Drive = 0;
  std::vector<std::string_view> Names;

  void Follow(std::string_view path) {
    for (const std::string_view name : Split(path, kSeparators)) {
      // With no names left, ".." matches neither line and is ignored.
      if (name == ".." && !Names.empty()) Names.pop_back();
      if (name != ".." && name != ".") Names.push_back(name);
    }
  }
};

FileResult<Route> PlanRoute(const Disks& disks, std::string_view path) {
  // The byte is taken as unsigned because code page 437 uses the values from 128 up, which a
  // signed char would make negative.
  const bool hasControlCode = std::ranges::any_of(path, [](unsigned char byte) { return byte < 32; });
  if (path.empty() || hasControlCode) return {FileCode::PathNotFound};

  Route route;
  if (!path.starts_with('/')) {
    route.Drive = disks.Drive;
    if (path.size() >= 2 && path[1] == ':') {
      route.Drive = FoldCase(path[0]);
      path.remove_prefix(2);
    }
    // This check must come before the lookup below, which uses the letter as an index.
    if (!DriveExists(disks, route.Drive)) return {FileCode::InvalidDrive};
    // "D:EV1" and a bare "D:" start from D:'s current directory, while "D:\EV1" starts from its
    // root.
    if (path.find_first_of(kSeparators) != 0) route.Follow(disks.Directories[route.Drive - 'A']);
  }
  route.Follow(path);
  return {FileCode::Ok, std::move(route)};
}

FileResult<Location> LocateRoot(const Disks& disks, char drive) {
  const HostPath root = drive == 0 ? "/" : disks.Roots[drive - 'A'];
  if (root.empty()) return {FileCode::NotReady};
  const FileResult<FileFacts> facts = disks.Calls.Stat(root);
  // A root that is missing or is no folder means a drive without its medium, not a wrong path.
  const bool absent = facts.Code == FileCode::FileNotFound || facts.Code == FileCode::PathNotFound;
  if (absent || (!facts.Failed() && !facts.Value.IsFolder)) return {FileCode::NotReady};
  return {facts.Code, {.Folder = root, .Facts = facts.Value, .Drive = drive}};
}

// The host's spelling of a name that it does not have exactly. The choice among several does not depend on the order
// in which the host lists them.
FileResult<std::string> OtherSpelling(const Disks& disks, const HostPath& folder, std::string_view name) {
  FileResult<std::vector<std::string>> listed = disks.Calls.List(folder);
  if (listed.Failed()) return {listed.Code};
  std::erase_if(listed.Value, [&](const std::string& candidate) {
    return !std::ranges::equal(ImportText(candidate), name, {}, FoldCase, FoldCase);
  });
  if (listed.Value.empty()) return {FileCode::FileNotFound};
  // The smallest name in byte order wins: of "Ev1" and "EV1", a search for "ev1" finds "EV1".
  return {FileCode::Ok, *std::ranges::min_element(listed.Value)};
}

// Moves `at` from a folder to the name in it.
FileCode Descend(const Disks& disks, Location& at, std::string_view name) {
  if (!at.Facts || !at.Facts->IsFolder) return FileCode::PathNotFound;
  // Path() still includes the old name here, so this must run before Name changes.
  at.Folder = at.Path();
  at.Name = ExportText(name);
  FileResult<FileFacts> facts = disks.Calls.Stat(at.Path());
  if (facts.Code == FileCode::FileNotFound) {
    const FileResult<std::string> other = OtherSpelling(disks, at.Folder, name);
    if (!other.Failed()) at.Name = other.Value;
    facts = other.Failed() ? FileResult<FileFacts>{other.Code} : disks.Calls.Stat(at.Path());
  }
  at.Facts = facts.Failed() ? std::nullopt : std::optional(facts.Value);
  at.FromRoot += (at.FromRoot.empty() ? "" : "\\") + ImportText(at.Name);
  // A missing name is no failure, since the caller may want to create it. Facts stays empty, so a
  // further step down gives PathNotFound.
  return facts.Code == FileCode::FileNotFound ? FileCode::Ok : facts.Code;
}

}  // namespace

std::optional<DriveMap> MapDrives(const HostPath& startFolder, std::string_view setting) {
  DriveMap roots{"", "", startFolder, "/"};
  for (const std::string_view mapping : Split(setting, ":")) {
    const char letter = FoldCase(mapping[0]);
    if (mapping.size() < 2 || mapping[1] != '=' || !IsDriveLetter(letter)) return std::nullopt;
    const std::string_view folder = mapping.substr(2);
    // "F=/x" makes six drives; E:, skipped on the way, gets an empty folder and is not ready.
    roots.resize(std::max<std::size_t>(roots.size(), letter - 'A' + 1));
    roots[letter - 'A'] = folder.empty() || folder[0] == '/' ? HostPath(folder) : JoinHostPath(startFolder, folder);
  }
  return roots;
}

bool DriveExists(const Disks& disks, char letter) {
  return IsDriveLetter(letter) && letter - 'A' < std::ssize(disks.Roots);
}

HostPath Location::Path() const { return Name.empty() ? Folder : JoinHostPath(Folder, Name); }

FileResult<Location> Locate(const Disks& disks, std::string_view path) {
  const FileResult<Route> route = PlanRoute(disks, path);
  if (route.Failed()) return {route.Code};
  FileResult<Location> at = LocateRoot(disks, route.Value.Drive);
  for (const std::string_view name : route.Value.Names) {
    if (at.Failed()) break;
    at.Code = Descend(disks, at.Value, name);
  }
  return at;
}

std::string AsDrivePath(const Disks& disks, std::string_view path) {
  std::string hostPath(path);
  if (!path.starts_with('/')) return hostPath;
  std::ranges::replace(hostPath, '\\', '/');

  std::string best(path);
  std::size_t longest = 0;
  for (std::size_t drive = 0; drive < disks.Roots.size(); ++drive) {
    if (disks.Roots[drive].empty()) continue;
    const std::string root = ImportText(JoinHostPath(disks.Roots[drive], ""));
    // The slash added to both sides lets a root match itself but keeps /srv/races from matching
    // /srv/races2. With D: at / and E: at /srv/races, /srv/races/EV1 first becomes
    // D:\srv\races\EV1, then E:\EV1. Between equal roots the lower letter stays.
    if (root.size() <= longest || !(hostPath + '/').starts_with(root)) continue;
    longest = root.size();
    best = std::string{static_cast<char>('A' + drive), ':', '\\'} + hostPath.substr(std::min(longest, hostPath.size()));
    std::ranges::replace(best, '/', '\\');
  }
  return best;
}

HostPath JoinHostPath(const HostPath& folder, std::string_view name) {
  return folder + (folder.ends_with('/') ? "" : "/") + std::string(name);
}

}  // namespace lapwell
