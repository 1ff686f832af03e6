// Packs values into bytes for the next program, and unpacks them there. Both programs come from one build, so a value
// travels as it lies in memory.
#pragma once

#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

namespace lapwell {

template <class T>
concept PlainValue = std::is_trivially_copyable_v<T>;

class Packer {
 public:
  template <class... Values>
  void operator()(const Values&... values) {
    (Put(values), ...);
  }

  const std::string& Bytes() const { return bytes_; }

 private:
  template <PlainValue T>
  void Put(const T& value) {
    bytes_.append(reinterpret_cast<const char*>(&value), sizeof value);
  }

  // A string, vector or deque.
  template <class Sequence>
  void Put(const Sequence& sequence) {
    Put(sequence.size());
    for (const auto& element : sequence) Put(element);
  }

  std::string bytes_;
};

// Takes values in the order in which they were packed. Those that the bytes do not reach stay as they are.
class Unpacker {
 public:
  explicit Unpacker(std::string_view bytes) : rest_(bytes) {}

  template <class... Values>
  void operator()(Values&... values) {
    (Take(values), ...);
  }

 private:
  template <PlainValue T>
  void Take(T& value) {
    if (rest_.size() < sizeof value) {
      rest_ = {};
      return;
    }
    std::memcpy(static_cast<void*>(&value), rest_.data(), sizeof value);
    rest_.remove_prefix(sizeof value);
  }

  template <class Sequence>
  void Take(Sequence& sequence) {
    std::size_t size = sequence.size();
    Take(size);
    if (size <= rest_.size()) sequence.resize(size);
    for (auto& element : sequence) Take(element);
  }

  std::string_view rest_;
};

}  // namespace lapwell
