// SPDX-License-Identifier: MIT
// Japan: the Act on National Holidays (国民の祝日に関する法律, 1948) as amended,
// and the laws for single days. The tables start in 1949, the first whole year
// under the Act. The equinox days follow the formula for 1900-2150 (the
// National Astronomical Observatory announces each year's a year ahead);
// after 2150 they are left out.
#include "holiday_rules.h"

namespace {

using namespace holiday_rules;

constexpr std::string_view kComingOfAge = "ja=成人の日|en=Coming of Age Day";
constexpr std::string_view kEmperor = "ja=天皇誕生日|en=The Emperor's Birthday";
constexpr std::string_view kGreenery = "ja=みどりの日|en=Greenery Day";
constexpr std::string_view kMarine = "ja=海の日|en=Marine Day";
constexpr std::string_view kAged = "ja=敬老の日|en=Respect for the Aged Day";
constexpr std::string_view kSports = "ja=体育の日|en=Health and Sports Day";

// The Olympic years: the special measures act for the Tokyo Games (2018) and
// its amendment of 2020 put these days around the opening and closing.
constexpr Move kMarineMoved[] = {{{2020, 7, 23}}, {{2021, 7, 22}}};
constexpr Move kMountainMoved[] = {{{2020, 8, 10}}, {{2021, 8, 8}}};
constexpr Move kSportsMoved[] = {{{2020, 7, 24}}, {{2021, 7, 23}}};

// Articles of the Act; the amendments by the year they took effect.
constexpr Rule kRules[] = {
    // Art. 2.
    {.names = "ja=元日|en=New Year's Day", .date = Fixed(1, 1)},
    // Art. 2; the second Monday since 2000 (1998 amendment).
    {.names = kComingOfAge, .date = Fixed(1, 15), .to = 1999},
    {.names = kComingOfAge, .date = Nth(2, kMonday, 1), .from = 2000},
    // Art. 2 (1966 amendment), the day set by cabinet order from 1967.
    {.names = "ja=建国記念の日|en=National Foundation Day", .date = Fixed(2, 11), .from = 1967},
    // Art. 2: the reigning Emperor's birthday; none in 2019, the year of the
    // accession (abdication law of 2017).
    {.names = kEmperor, .date = Fixed(4, 29), .to = 1988},
    {.names = kEmperor, .date = Fixed(12, 23), .from = 1989, .to = 2018},
    {.names = kEmperor, .date = Fixed(2, 23), .from = 2020},
    // Art. 2: the day of the vernal equinox.
    {.names = "ja=春分の日|en=Vernal Equinox Day", .date = VernalEquinox()},
    // Art. 2: 29 April was the Emperor's birthday, then Greenery Day (1989
    // amendment), and Showa Day since 2007 (2005 amendment), which moved
    // Greenery Day to 4 May.
    {.names = kGreenery, .date = Fixed(4, 29), .from = 1989, .to = 2006},
    {.names = "ja=昭和の日|en=Showa Day", .date = Fixed(4, 29), .from = 2007},
    {.names = "ja=憲法記念日|en=Constitution Memorial Day", .date = Fixed(5, 3)},
    {.names = kGreenery, .date = Fixed(5, 4), .from = 2007},
    {.names = "ja=こどもの日|en=Children's Day", .date = Fixed(5, 5)},
    // Art. 2: 20 July from 1996 (1995 amendment), the third Monday since 2003
    // (2001 amendment).
    {.names = kMarine, .date = Fixed(7, 20), .from = 1996, .to = 2002},
    {.names = kMarine, .date = Nth(3, kMonday, 7), .from = 2003, .moved = kMarineMoved},
    // Art. 2 (2014 amendment), from 2016.
    {.names = "ja=山の日|en=Mountain Day",
     .date = Fixed(8, 11),
     .from = 2016,
     .moved = kMountainMoved},
    // Art. 2 (1966 amendment); the third Monday since 2003.
    {.names = kAged, .date = Fixed(9, 15), .from = 1966, .to = 2002},
    {.names = kAged, .date = Nth(3, kMonday, 9), .from = 2003},
    // Art. 2: the day of the autumnal equinox.
    {.names = "ja=秋分の日|en=Autumnal Equinox Day", .date = AutumnalEquinox()},
    // Art. 2 (1966 amendment); the second Monday since 2000; Sports Day since
    // 2020 (2018 amendment).
    {.names = kSports, .date = Fixed(10, 10), .from = 1966, .to = 1999},
    {.names = kSports, .date = Nth(2, kMonday, 10), .from = 2000, .to = 2019},
    {.names = "ja=スポーツの日|en=Sports Day",
     .date = Nth(2, kMonday, 10),
     .from = 2020,
     .moved = kSportsMoved},
    {.names = "ja=文化の日|en=Culture Day", .date = Fixed(11, 3)},
    {.names = "ja=勤労感謝の日|en=Labour Thanksgiving Day", .date = Fixed(11, 23)},
    // Single days by their own laws, holidays as the Act's own.
    {.names = "ja=皇太子明仁親王の結婚の儀|en=Wedding of Crown Prince Akihito",
     .date = Once(1959, 4, 10)},
    {.names = "ja=昭和天皇の大喪の礼|en=State Funeral of Emperor Showa", .date = Once(1989, 2, 24)},
    {.names = "ja=即位礼正殿の儀|en=Enthronement Ceremony", .date = Once(1990, 11, 12)},
    {.names = "ja=皇太子徳仁親王の結婚の儀|en=Wedding of Crown Prince Naruhito",
     .date = Once(1993, 6, 9)},
    {.names = "ja=天皇の即位の日|en=Enthronement Day", .date = Once(2019, 5, 1)},
    {.names = "ja=即位礼正殿の儀|en=Enthronement Ceremony", .date = Once(2019, 10, 22)},
};

constexpr std::string_view kSubstitute = "ja=振替休日|en=Substitute Holiday";
constexpr std::string_view kBetween = "ja=国民の休日|en=Citizens' Holiday";

// Art. 3 (2): a holiday on a Sunday makes the next day a holiday (1973
// amendment, in force from 12 April 1973), since 2007 the next day that is no
// holiday (2005 amendment). Art. 3 (3): a day between two holidays is a
// holiday (1985 amendment, in force from 27 December 1985), until 2006 not if
// it is a Sunday.
constexpr Observance kObservances[] = {
    {Substitution::kNextDayIfFree, {1973, 4, 12}, {2006, 12, 31}, kSubstitute},
    {Substitution::kNextNonHoliday, {2007, 1, 1}, kLastDay, kSubstitute},
    {Substitution::kBetweenHolidaysExceptSunday, {1985, 12, 27}, {2006, 12, 31}, kBetween},
    {Substitution::kBetweenHolidays, {2007, 1, 1}, kLastDay, kBetween},
};

}  // namespace

extern constinit const HolidayCountry kHolidaysJP = {
    .code = "JP",
    .name = "Japan",
    .languages = "ja",
    .firstYear = 1949,
    .subdivisions = {},
    .rules = kRules,
    .observances = kObservances,
};
