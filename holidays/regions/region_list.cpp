// SPDX-License-Identifier: MIT
// The countries whose holidays the library knows, in the order of their codes.
//
// How to add a country:
//  1. Write holidays/regions/<code>.cpp after the one nearest it: de.cpp
//     (states, partial days, no substitutes), gb.cpp (nations, days moved by
//     proclamation, one-off days, substitutes), us.cpp (no subdivisions),
//     jp.cpp (names in another script, several substitution rules by date),
//     au.cpp (states whose laws move or add a day after a weekend, holiday by
//     holiday), ca.cpp (a federal law beside the provinces' own), ch.cpp
//     (days only part of a country keeps, partial, without subdivisions) or
//     gr.cpp (the Orthodox Easter, a day a minister moves year by year).
//     It holds the subdivisions, the rules (each citing the law or official
//     list it comes from; names in English and in the local language of every
//     region the rule holds in), the substitution rules, and the first year
//     whose law the rules cover, and defines one
//     `extern constinit const HolidayCountry kHolidaysXX`. CMake reads the
//     folder: no list to edit there.
//  2. Declare it below and add it to kCountries, in code order.
//  3. Test it against the government's own lists of two or three years in
//     tests/holidays/official_lists_test.cpp, and against workalendar
//     (tests/holidays/workalendar_days.py) where that has the country, with
//     each difference reviewed in workalendar_differences.txt.
// A rule that none of holiday_rules.h's date kinds can say needs a new kind
// there and in RuleDays (holidays.cpp), with a test of its own in
// rules_test.cpp.
#include "region_list.h"

extern const HolidayCountry kHolidaysAT;
extern const HolidayCountry kHolidaysAU;
extern const HolidayCountry kHolidaysBE;
extern const HolidayCountry kHolidaysBR;
extern const HolidayCountry kHolidaysCA;
extern const HolidayCountry kHolidaysCH;
extern const HolidayCountry kHolidaysCZ;
extern const HolidayCountry kHolidaysDE;
extern const HolidayCountry kHolidaysDK;
extern const HolidayCountry kHolidaysES;
extern const HolidayCountry kHolidaysFI;
extern const HolidayCountry kHolidaysFR;
extern const HolidayCountry kHolidaysGB;
extern const HolidayCountry kHolidaysGR;
extern const HolidayCountry kHolidaysIE;
extern const HolidayCountry kHolidaysIT;
extern const HolidayCountry kHolidaysJP;
extern const HolidayCountry kHolidaysLU;
extern const HolidayCountry kHolidaysNL;
extern const HolidayCountry kHolidaysNO;
extern const HolidayCountry kHolidaysNZ;
extern const HolidayCountry kHolidaysPL;
extern const HolidayCountry kHolidaysPT;
extern const HolidayCountry kHolidaysSE;
extern const HolidayCountry kHolidaysUS;

namespace {

// One country a line, so that adding one touches one line.
// clang-format off
constexpr const HolidayCountry* kCountries[] = {
    &kHolidaysAT,
    &kHolidaysAU,
    &kHolidaysBE,
    &kHolidaysBR,
    &kHolidaysCA,
    &kHolidaysCH,
    &kHolidaysCZ,
    &kHolidaysDE,
    &kHolidaysDK,
    &kHolidaysES,
    &kHolidaysFI,
    &kHolidaysFR,
    &kHolidaysGB,
    &kHolidaysGR,
    &kHolidaysIE,
    &kHolidaysIT,
    &kHolidaysJP,
    &kHolidaysLU,
    &kHolidaysNL,
    &kHolidaysNO,
    &kHolidaysNZ,
    &kHolidaysPL,
    &kHolidaysPT,
    &kHolidaysSE,
    &kHolidaysUS,
};
// clang-format on

}  // namespace

std::span<const HolidayCountry* const> HolidayCountries() { return kCountries; }
