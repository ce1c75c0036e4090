// SPDX-License-Identifier: MIT
// Easter by the epact (Lilius and Clavius's computus as Knuth writes it) with
// floor division, so that years before 1 and far in the future follow the
// same arithmetic; the Julian Easter from the Paschal full moon and a day
// count of the Julian calendar; Japan's equinox formula in fixed point.
#include "computus.h"

#include "civil_day.h"

namespace {

constexpr int64_t FloorDiv(int64_t a, int64_t b) {
  return a / b - (a % b != 0 && (a < 0) != (b < 0));
}
constexpr int64_t FloorMod(int64_t a, int64_t b) { return a - FloorDiv(a, b) * b; }

// Days since 1 January 1970 of a day of the proleptic Julian calendar: the
// year counted from 1 March (so the leap day ends it), in 4-year eras of 1461
// days. Julian 19 December 1969 was Gregorian 1 January 1970.
int64_t JulianDayNumber(int64_t year, int month, int day) {
  const int64_t y = year - (month <= 2);
  const int64_t era = FloorDiv(y, 4);
  const int64_t yoe = y - era * 4;                                                    // [0, 3]
  const int64_t doy = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;  // [0, 365]
  return era * 1461 + yoe * 365 + doy - 719470;
}

// ISO weekday of a day number, 1 = Monday .. 7 = Sunday (1970-01-01 was a Thursday).
int64_t Weekday(int64_t dayNumber) { return FloorMod(dayNumber + 3, 7) + 1; }

}  // namespace

int64_t WesternEaster(int32_t year) {
  // |year| < 2^31, so every product below stays far inside 64 bits.
  const int64_t y = year;
  const int64_t golden = FloorMod(y, 19) + 1;  // [1, 19]
  const int64_t century = FloorDiv(y, 100) + 1;
  const int64_t skippedLeapDays = FloorDiv(3 * century, 4) - 12;     // solar correction
  const int64_t moonCorrection = FloorDiv(8 * century + 5, 25) - 5;  // lunar correction
  const int64_t sunday =
      FloorDiv(5 * y, 4) - skippedLeapDays - 10;  // March (-sunday mod 7) is a Sunday
  int64_t epact = FloorMod(11 * golden + 20 + moonCorrection - skippedLeapDays, 30);  // [0, 29]
  if ((epact == 25 && golden > 11) || epact == 24) ++epact;
  int64_t fullMoon = 44 - epact;  // day of March of the Paschal full moon, [21, 50]
  if (fullMoon < 21) fullMoon += 30;
  const int64_t easter = fullMoon + 7 - FloorMod(sunday + fullMoon, 7);  // day of March, [22, 56]
  return DayNumber({year, 3, 1}) + easter - 1;
}

int64_t JulianEaster(int64_t julianYear) {
  // The Julian Paschal full moon: 21 March plus the golden number's epact;
  // Easter is the Sunday after it (a full moon on Sunday waits a week).
  const int64_t fullMoon =
      JulianDayNumber(julianYear, 3, 21) + FloorMod(19 * FloorMod(julianYear, 19) + 15, 30);
  return fullMoon + 7 - FloorMod(Weekday(fullMoon), 7);
}

int64_t JulianYearOf(int64_t dayNumber) {
  const int64_t z = dayNumber + 719470;  // days since Julian 1 March of year 0
  const int64_t era = FloorDiv(z, 1461);
  const int64_t doe = z - era * 1461;            // [0, 1460]
  const int64_t yoe = (doe - doe / 1460) / 365;  // [0, 3]
  const int64_t doy = doe - 365 * yoe;           // [0, 365]
  const int64_t mp = (5 * doy + 2) / 153;        // [0, 11], 0 = March
  return era * 4 + yoe + (mp >= 10);             // January and February end the year
}

namespace {

// day = floor(base + 0.242194 (Y - 1980) - q), in millionths. q counts the
// leap days since 1980: floor((Y - 1980) / 4), and for 1900-1979 the formula
// truncates (Y - 1983) / 4 towards zero.
int EquinoxDay(int32_t year, int64_t base1900, int64_t base1980, int64_t base2100) {
  if (year < 1900 || year > 2150) return 0;
  int64_t base = base1980;
  int64_t leapDays = (year - 1980) / 4;
  if (year < 1980) {
    base = base1900;
    leapDays = (year - 1983) / 4;  // C++ truncates towards zero, as the formula does
  } else if (year >= 2100) {
    base = base2100;
  }
  const int64_t millionths = base + 242194 * (int64_t{year} - 1980) - 1000000 * leapDays;
  return static_cast<int>(millionths / 1000000);  // positive over 1900-2150: [19, 25]
}

}  // namespace

int VernalEquinoxDay(int32_t year) { return EquinoxDay(year, 20835700, 20843100, 21851000); }
int AutumnalEquinoxDay(int32_t year) { return EquinoxDay(year, 23258800, 23248800, 24248800); }
