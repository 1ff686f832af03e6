/*
 * Opens the input as an index of tiny pages, walks its keys, then adds and deletes some.
 */
#include "fuzz/fuzz.h"
#include "fuzz/small_index.h"
#include "kit/memory_files.h"
#include "toolkit/storage/index.h"

void lapwell::FuzzOne(const std::string& input) {
  const MemoryDisks disks;
  disks.Files->Put("/races/X", input);
  IndexBlock index;
  if (IndexOpen(index, disks, "X", kSmallIndex) != IndexStatus::Ok) return;

  std::vector<std::string> keys;
  for (IndexResult at = IndexFind(index, ""); at.Status == IndexStatus::Ok; at = IndexNext(index)) {
    keys.push_back(at.Key);
    // Damaged pages may lead back to each other. More keys than the file has bytes is taken as
    // going in circles, which would otherwise never stop.
    Require(keys.size() <= input.size(), "a walk ends");
  }
  const auto change = [&](auto call) {
    const std::optional<std::string> before = disks.Files->Get("/races/X");
    Require(call().Status == IndexStatus::Ok || disks.Files->Get("/races/X") == before, "a refusal changes nothing");
  };
  // Twelve new keys, from A+ to x+, each filling the key length of 2.
  for (char c = 'A'; c <= 'z'; c += 5) change([&] { return IndexAdd(index, std::string{c, '+'}, 1); });
  for (const std::string& key : keys) change([&] { return IndexDelete(index, key); });
}
