// SPDX-License-Identifier: MIT
// The countries whose holidays the library knows, in the order of their codes.
//
// How to add a country:
//  1. Write holidays/regions/<code>.cpp after de.cpp (subdivisions, one
//     substitution rule) or us.cpp (substitutes): its subdivisions, its rules
//     (each citing the law or official list it comes from, names in English
//     and the local language(s)), the substitution rules that hold there, and
//     the first year whose law the rules cover. It defines one
//     `extern constinit const HolidayCountry kHolidaysXX`. The folder is read
//     by CMake: no list to edit there.
//  2. Declare it below and add it to kCountries, in code order.
//  3. Test it against the government's own list of two or three years
//     (tests/holidays/), and against workalendar where it has the country.
// A rule that none of holiday_rules.h's date kinds can say needs a new kind
// there and in holidays.cpp's RuleDays, with a test of its own.
#include "region_list.h"

extern const HolidayCountry kHolidaysDE;
extern const HolidayCountry kHolidaysGB;
extern const HolidayCountry kHolidaysJP;
extern const HolidayCountry kHolidaysUS;

namespace {

constexpr const HolidayCountry* kCountries[] = {
    &kHolidaysDE,
    &kHolidaysGB,
    &kHolidaysJP,
    &kHolidaysUS,
};

}  // namespace

std::span<const HolidayCountry* const> HolidayCountries() { return kCountries; }
