// An open file descriptor that closes itself, and the few calls on one that the machine layer repeats.
#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace lapwell {

class Descriptor {
 public:
  // Takes over the result of a call such as open(), failed or not.
  explicit Descriptor(int number = -1) : number_(number) {}
  Descriptor(Descriptor&& other) noexcept : number_(other.Release()) {}
  Descriptor& operator=(Descriptor&& other) noexcept {
    std::swap(number_, other.number_);
    return *this;
  }
  ~Descriptor();

  bool IsOpen() const { return number_ >= 0; }
  int Number() const { return number_; }
  int Release() { return std::exchange(number_, -1); }

 private:
  int number_;
};

// Writes every byte, waiting where it must; false on an error. Safe in a signal handler.
[[nodiscard]] bool WriteAll(int descriptor, std::string_view bytes);

// A file without a name that holds `bytes`, positioned at its start and closed by exec. Not open on failure.
Descriptor MemoryFile(std::string_view bytes);

}  // namespace lapwell
