/*
 * Wraps a clock time point and presents it in the machine's local time zone. The calendar getters
 * and both text forms break the point down through Local, while FromLocal goes the other way
 * through mktime. Parse cuts text into digit and letter runs, works out the field order, checks
 * the ranges and ends in FromLocal.
 */
#include "engine/core/DateTime.h"

#include <cctype>
#include <cstdio>
#include <ctime>
#include <vector>

#include "engine/core/Time.h"

namespace {
std::tm Local(DateTime::Clock::time_point tp) {
  const std::time_t t = DateTime::Clock::to_time_t(tp);
  std::tm tm{};
  localtime_r(&t, &tm);
  return tm;
}

bool Valid(int y, int mo, int d, int h, int mi, int s) {
  // Second 60 is allowed for leap seconds.
  return y >= 1 && y <= 9999 && mo >= 1 && mo <= 12 && d >= 1 && d <= 31 && h >= 0 && h <= 23 && mi >= 0 &&
         mi <= 59 && s >= 0 && s <= 60;
}

/// Splits text into runs of digits and runs of letters; separators are dropped.
std::vector<std::string> Tokens(std::string_view text) {
  std::vector<std::string> out;
  std::string cur;
  int kind = 0;  // 1 digits, 2 letters
  for (char ch : text) {
    const int k = std::isdigit(static_cast<unsigned char>(ch)) ? 1 : std::isalpha(static_cast<unsigned char>(ch)) ? 2 : 0;
    // A change of kind also ends a run, so "10:05PM" gives "10", "05" and "PM" without a space.
    if (k != kind && !cur.empty()) {
      out.push_back(cur);
      cur.clear();
    }
    kind = k;
    if (k) cur += ch;
  }
  if (!cur.empty()) out.push_back(cur);
  return out;
}
}  // namespace

DateTime DateTime::FromLocal(int year, int month, int day, int hour, int minute, int second) {
  std::tm tm{};
  tm.tm_year = year - 1900;
  tm.tm_mon = month - 1;
  tm.tm_mday = day;
  tm.tm_hour = hour;
  tm.tm_min = minute;
  tm.tm_sec = second;
  // A negative flag makes mktime work out whether daylight saving time applies on that date.
  tm.tm_isdst = -1;
  return DateTime(Clock::from_time_t(std::mktime(&tm)));
}

DateTime DateTime::Now() { return DateTime(Time::Now()); }

int DateTime::Year() const { return Local(tp_).tm_year + 1900; }
int DateTime::Month() const { return Local(tp_).tm_mon + 1; }
int DateTime::Day() const { return Local(tp_).tm_mday; }
int DateTime::Hour() const { return Local(tp_).tm_hour; }
int DateTime::Minute() const { return Local(tp_).tm_min; }
int DateTime::Second() const { return Local(tp_).tm_sec; }

DateTime DateTime::AddSeconds(double s) const {
  // The cast cuts any fraction below one clock tick; negative seconds go back in time.
  return DateTime(tp_ + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(s)));
}

// Signed: negative when other is the later one.
double DateTime::SecondsSince(const DateTime& other) const {
  return std::chrono::duration<double>(tp_ - other.tp_).count();
}

std::string DateTime::ToInvariantString() const {
  const std::tm tm = Local(tp_);
  char buf[64];
  std::snprintf(buf, sizeof buf, "%02d/%02d/%04d %02d:%02d:%02d", tm.tm_mon + 1, tm.tm_mday, tm.tm_year + 1900,
                tm.tm_hour, tm.tm_min, tm.tm_sec);
  return buf;
}

std::string DateTime::ToIsoString() const {
  const std::tm tm = Local(tp_);
  char buf[64];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,
                tm.tm_hour, tm.tm_min, tm.tm_sec);
  return buf;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  const auto t = Tokens(text);
  std::vector<int> nums;
  std::string meridiem;
  for (const auto& s : t) {
    if (std::isdigit(static_cast<unsigned char>(s[0]))) {
      // The four-digit limit also keeps stoi within range, so it cannot throw.
      if (s.size() > 4) return std::nullopt;
      nums.push_back(std::stoi(s));
    } else if (s == "AM" || s == "PM" || s == "am" || s == "pm") {
      meridiem = s;
    } else if (s != "T" && s != "Z") {
      return std::nullopt;
    }
  }
  // Three numbers are a bare date; missing time fields become 0, so it means midnight.
  if (nums.size() < 3 || nums.size() > 6) return std::nullopt;
  while (nums.size() < 6) nums.push_back(0);
  int y, mo, d;
  const bool yearFirst = t[0].size() == 4;
  if (yearFirst) {
    y = nums[0];
    mo = nums[1];
    d = nums[2];
  } else {
    y = nums[2];
    // Only a dot before the first space counts. Without a space, find returns npos, which is
    // larger than any index, so "02.03.2024" is dotted.
    const bool dotted = text.find('.') != std::string_view::npos && text.find('.') < text.find(' ');
    // Dots, or a first number that cannot be a month, mean day first: "02.03.2024" is 2 March and
    // "13/02/2024" is 13 February, but "02/03/2024" is 3 February.
    if (dotted || nums[0] > 12) {
      d = nums[0];
      mo = nums[1];
    } else {
      mo = nums[0];
      d = nums[1];
    }
  }
  int h = nums[3];
  if (!meridiem.empty()) {
    // A bare date with AM or PM has hour 0 here and is refused.
    if (h < 1 || h > 12) return std::nullopt;
    const bool pm = meridiem == "PM" || meridiem == "pm";
    // The remainder turns 12 into 0 first, so 12 AM gives 0, 12 PM gives 12 and 3 PM gives 15.
    h = (h % 12) + (pm ? 12 : 0);
  }
  if (!Valid(y, mo, d, h, nums[4], nums[5])) return std::nullopt;
  return FromLocal(y, mo, d, h, nums[4], nums[5]);
}
