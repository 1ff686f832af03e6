// The numbers of a race that must not be mixed up, each in a type of its own.
#pragma once

#include <compare>
#include <cstdint>

namespace lapwell {

// 0 is no bib.
struct Bib {
  int Value = 0;
  auto operator<=>(const Bib&) const = default;
};

// A record of the entry file. Record 1 is the header, so entrant n is record n + 1.
struct RecordNumber {
  int Value = 0;

  constexpr RecordNumber operator+(int records) const { return {Value + records}; }
  constexpr RecordNumber operator-(int records) const { return {Value - records}; }
  constexpr RecordNumber& operator++() { return *this = *this + 1; }
  auto operator<=>(const RecordNumber&) const = default;
};

inline constexpr RecordNumber kHeaderRecord{1};
inline constexpr RecordNumber kFirstEntrant{2};
inline constexpr RecordNumber kRecordLimit{1610};

// A place in the results, from 1. 0 is no place.
struct Place {
  int Value = 0;

  constexpr Place operator+(int places) const { return {Value + places}; }
  constexpr Place operator-(int places) const { return {Value - places}; }
  auto operator<=>(const Place&) const = default;
};

// A time or a clock reading. One that is not positive stands for no time.
struct Hundredths {
  std::int64_t Value = 0;

  constexpr bool IsPositive() const { return Value > 0; }
  constexpr Hundredths operator+(Hundredths other) const { return {Value + other.Value}; }
  constexpr Hundredths operator-(Hundredths other) const { return {Value - other.Value}; }
  auto operator<=>(const Hundredths&) const = default;
};

}  // namespace lapwell
