#pragma once
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// A local date and time to the second (with milliseconds kept for arithmetic), read from the
/// engine's clock so that a virtual clock moves it too.
class DateTime {
 public:
  using Clock = std::chrono::system_clock;
  DateTime() = default;
  explicit DateTime(Clock::time_point tp) : tp_(tp) {}
  /// A local date and time from its parts.
  static DateTime FromLocal(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

  /// Now, from the engine's clock.
  static DateTime Now();
  static DateTime MinValue() { return DateTime(Clock::time_point::min()); }

  Clock::time_point timePoint() const { return tp_; }
  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const;
  int Minute() const;
  int Second() const;

  DateTime AddSeconds(double s) const;
  DateTime AddMinutes(double m) const { return AddSeconds(m * 60); }
  DateTime AddHours(double h) const { return AddSeconds(h * 3600); }
  DateTime AddDays(double d) const { return AddSeconds(d * 86400); }
  /// Seconds from other to this (positive when this is later).
  double SecondsSince(const DateTime& other) const;

  /// Culture-invariant general form "MM/dd/yyyy HH:mm:ss".
  std::string ToInvariantString() const;
  /// ISO 8601 local form "yyyy-MM-ddTHH:mm:ss".
  std::string ToIsoString() const;
  /// Reads the invariant form, ISO 8601, the US form "M/d/yyyy h:mm:ss AM" and the day-first
  /// forms "d.M.yyyy H:mm:ss" and "d/M/yyyy H:mm:ss" (when the day cannot be a month).
  static std::optional<DateTime> Parse(std::string_view text);

  friend auto operator<=>(const DateTime& a, const DateTime& b) = default;

 private:
  Clock::time_point tp_{};
};
