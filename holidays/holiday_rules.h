// SPDX-License-Identifier: MIT
// The vocabulary of the holiday tables in holidays/regions/: one
// HolidayCountry per country, a list of rules, each rule a date rule, the years
// it holds, where it holds and its names. holidays.cpp reads these tables.
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <span>
#include <string_view>

#include "civil_day.h"
#include "holidays.h"

namespace holiday_rules {

// ISO weekday numbers.
enum Weekday : int8_t { kMonday = 1, kTuesday, kWednesday, kThursday, kFriday, kSaturday, kSunday };

enum class DateKind : int8_t {
  kFixed,            // month/day every year (29 February only in leap years)
  kNthWeekday,       // the nth weekday of month (nth 1..5; a missing 5th: none that year)
  kLastWeekday,      // the last weekday of month
  kWeekdayNear,      // the weekday before/after/on-or-before/on-or-after month/day
                     // (none where that falls in another year)
  kEaster,           // Western (Gregorian) Easter Sunday + offset days
  kOrthodoxEaster,   // Orthodox Easter Sunday (Julian computus) + offset, as a Gregorian day
  kVernalEquinox,    // the day of the March equinox in Japan (1900-2150; none outside)
  kAutumnalEquinox,  // the day of the September equinox in Japan (1900-2150; none outside)
  kOnce,             // one day: year/month/day
  kOnDates,          // the days of a list, where a law sets the date year by year
  kByWeekday,        // month/day moved on by the days its weekday's entry in `shifts`
                     // says (kNoDay: none that year), where a law names the day for each
                     // weekday it may fall on
};

enum class Relation : int8_t { kBefore, kOnOrBefore, kOnOrAfter, kAfter };

struct DateRule {
  DateKind kind = DateKind::kFixed;
  int8_t month = 0;
  int8_t day = 0;
  Weekday weekday = kMonday;
  int8_t nth = 0;
  Relation relation = Relation::kOnOrAfter;
  int16_t offset = 0;  // days after Easter Sunday; within [-80, 250] so it stays in the year
  int32_t year = 0;
  std::span<const CivilDay> dates = {};
  std::array<int8_t, 7> shifts = {};  // kByWeekday's, Monday first: 0..6 days or kNoDay
};

constexpr int8_t kNoDay = -1;

constexpr DateRule Fixed(int month, int day) {
  return {.kind = DateKind::kFixed, .month = int8_t(month), .day = int8_t(day)};
}
// Nth(3, kMonday, 1): the third Monday of January.
constexpr DateRule Nth(int nth, Weekday weekday, int month) {
  return {.kind = DateKind::kNthWeekday,
          .month = int8_t(month),
          .weekday = weekday,
          .nth = int8_t(nth)};
}
constexpr DateRule Last(Weekday weekday, int month) {
  return {.kind = DateKind::kLastWeekday, .month = int8_t(month), .weekday = weekday};
}
// WeekdayNear(kWednesday, Relation::kBefore, 11, 23): the Wednesday before 23 November.
constexpr DateRule WeekdayNear(Weekday weekday, Relation relation, int month, int day) {
  return {.kind = DateKind::kWeekdayNear,
          .month = int8_t(month),
          .day = int8_t(day),
          .weekday = weekday,
          .relation = relation};
}
constexpr DateRule Easter(int offset) {
  return {.kind = DateKind::kEaster, .offset = int16_t(offset)};
}
constexpr DateRule OrthodoxEaster(int offset) {
  return {.kind = DateKind::kOrthodoxEaster, .offset = int16_t(offset)};
}
constexpr DateRule VernalEquinox() { return {.kind = DateKind::kVernalEquinox}; }
constexpr DateRule AutumnalEquinox() { return {.kind = DateKind::kAutumnalEquinox}; }
constexpr DateRule Once(int32_t year, int month, int day) {
  return {.kind = DateKind::kOnce, .month = int8_t(month), .day = int8_t(day), .year = year};
}
constexpr DateRule OnDates(std::span<const CivilDay> dates) {
  return {.kind = DateKind::kOnDates, .dates = dates};
}
// ByWeekday(2, 1, {0, 6, 5, 4, 0, 2, 1}): the first Monday in February, or
// 1 February when that is a Friday.
constexpr DateRule ByWeekday(int month, int day, std::array<int8_t, 7> shifts) {
  return {
      .kind = DateKind::kByWeekday, .month = int8_t(month), .day = int8_t(day), .shifts = shifts};
}
// The common cases: MovedOffWeekend(1, 26, 2, 1) is 26 January or, when that
// is a Saturday or a Sunday, the Monday after; AfterWeekend(12, 25, 2, 2) is
// only the day a law adds when Christmas Day falls on a weekend: Monday 27
// after a Saturday, Tuesday 27 after a Sunday (Boxing Day being the Monday).
constexpr DateRule MovedOffWeekend(int month, int day, int saturday, int sunday) {
  return ByWeekday(month, day, {0, 0, 0, 0, 0, int8_t(saturday), int8_t(sunday)});
}
constexpr DateRule AfterWeekend(int month, int day, int saturday, int sunday) {
  return ByWeekday(month, day,
                   {kNoDay, kNoDay, kNoDay, kNoDay, kNoDay, int8_t(saturday ? saturday : kNoDay),
                    int8_t(sunday ? sunday : kNoDay)});
}

constexpr int32_t kAlways = std::numeric_limits<int32_t>::min();
constexpr int32_t kForever = std::numeric_limits<int32_t>::max();

// A year in which a law put the holiday on another day, and the name it had
// there if that differs.
struct Move {
  CivilDay day;
  std::string_view names = {};
};

// Names are "lang=text" pairs joined by '|', the language ISO 639-1:
// "de=Neujahr|en=New Year's Day". Each rule has a name in English and in the
// first language of every region it holds in.
struct Rule {
  std::string_view names;
  DateRule date;
  int32_t from = kAlways;  // the years the rule holds, both included
  int32_t to = kForever;
  std::string_view in = {};  // subdivisions (codes after the '-', space-separated); {} = all
  HolidayKind kind = HolidayKind::kPublic;
  bool observed = true;              // whether the country's substitution rules apply to it
  std::span<const Move> moved = {};  // years in which it fell on another day
};

// How a country makes up for holidays on days off; each kind holds over a
// span of days (a law comes into force on a day, not on 1 January).
enum class Substitution : int8_t {
  kNearestWeekday,   // a holiday on Saturday is also kept on Friday, on Sunday on Monday
  kNextFreeWeekday,  // a holiday on a weekend also gives the next weekday that is no
                     // holiday and no earlier holiday's substitute, in date order
  kNextDayIfFree,    // a holiday on Sunday gives Monday, unless Monday is a holiday
  kNextNonHoliday,   // a holiday on Sunday gives the next day that is no holiday
  kBetweenHolidays,  // a day between two holidays that is none itself is one
  kBetweenHolidaysExceptSunday,  // the same, but never a Sunday
};

struct Observance {
  Substitution rule;
  CivilDay from;
  CivilDay to;
  // The substitute's name, "lang=text" pairs; "{}" stands for the holiday's
  // name ("en={} (observed)"), without it the day has a name of its own.
  std::string_view label;
};

constexpr CivilDay kLastDay = {std::numeric_limits<int32_t>::max(), 12, 31};

struct Subdivision {
  std::string_view code;            // ISO 3166-2: "DE-BY"
  std::string_view name;            // in English
  std::string_view languages = {};  // {} = the country's
  int32_t firstYear = 0;            // 0 = the country's; a later one where less is known
};

}  // namespace holiday_rules

struct HolidayCountry {
  std::string_view code;       // ISO 3166-1: "DE"
  std::string_view name;       // in English
  std::string_view languages;  // ISO 639-1, comma-separated, the local one first
  int32_t firstYear;           // the first year of known law (the whole country's: the latest
                               // of this and its subdivisions')
  std::span<const holiday_rules::Subdivision> subdivisions;
  std::span<const holiday_rules::Rule> rules;
  std::span<const holiday_rules::Observance> observances = {};
  // Whether the country's own law has holidays (Canada's federal ones): its
  // region then draws the rules whose `in` is empty or names the country's
  // code ("CA ON QC"), known from its own firstYear, instead of the union of
  // its subdivisions.
  bool federal = false;
};
