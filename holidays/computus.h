// SPDX-License-Identifier: MIT
// The movable feasts' arithmetic: Western and Orthodox Easter and Japan's
// equinox days, as day numbers of the proleptic Gregorian calendar
// (civil_day.h). Total for every 32-bit year; no floating point.
#pragma once

#include <cstdint>

// Easter Sunday of a Gregorian year. The Gregorian computus repeats every
// 5,700,000 years; every 32-bit year has one.
int64_t WesternEaster(int32_t year);

// Easter Sunday of a year of the Julian calendar (the Orthodox churches'
// reckoning), as a Gregorian day number. Julian and Gregorian years drift
// apart by three days every 400 years, so far from today a Julian year's
// Easter lies in another Gregorian year: see JulianYearOf.
int64_t JulianEaster(int64_t julianYear);

// The year of the Julian calendar that a day falls in.
int64_t JulianYearOf(int64_t dayNumber);

// The day in March (September) of the vernal (autumnal) equinox in Japan
// Standard Time, by the formula Japan's calendar makers use for 1900-2150;
// 0 for years outside it, whose equinox day the formula cannot promise.
int VernalEquinoxDay(int32_t year);
int AutumnalEquinoxDay(int32_t year);
