// SPDX-License-Identifier: MIT
// Public holidays by rule: every holiday of a region (a country, or one of its
// states) between two days, named in the language asked for. Plain C++, no I/O.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "civil_day.h"

// kPartial: a holiday in only part of the region (Assumption in Bavaria: the
// communities with a mostly Catholic population), drawn but not bold.
enum class HolidayKind { kPublic, kPartial };

struct Holiday {
  CivilDay day;
  std::string name;
  HolidayKind kind = HolidayKind::kPublic;
};

struct HolidayCountry;  // holiday_rules.h: the tables behind a region

struct RegionInfo {
  std::string_view code;          // ISO 3166-1 or 3166-2: "DE", "DE-BY"
  std::string_view name;          // in English: "Bavaria"
  std::string_view languages;     // ISO 639-1, comma-separated, the local one first: "de", "en,cy"
  int32_t firstYear;              // the first year whose law the tables hold; none before it
  const HolidayCountry* country;  // the tables (the library's own)
  int subdivision;                // index into the country's subdivisions, -1 for all of it
};

// Every region, countries in code order, each followed by its subdivisions.
std::span<const RegionInfo> HolidayRegions();

// The region with this code, case-insensitively; nullptr if there is none.
const RegionInfo* FindHolidayRegion(std::string_view code);

// Every holiday of the region on the days from first to last (both included,
// valid days of any 32-bit year), in date order. Years before the region's
// firstYear have none; later years follow today's law. A country with
// subdivisions answers with what its subdivisions have: a holiday of all of
// them as public, one of some of them as partial; unless its own law has
// holidays (Canada's federal ones), which it then answers with.
// language: ISO 639-1 ("en", "de", "ja"; "de_DE" is read as "de"), or
// "local"/"" for the region's first language, which is also the fallback
// where a holiday has no name in the language asked for.
// Cost: a few microseconds a year spanned; nothing is kept between calls.
std::vector<Holiday> HolidaysBetween(const RegionInfo& region, CivilDay first, CivilDay last,
                                     std::string_view language);
