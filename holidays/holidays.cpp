// SPDX-License-Identifier: MIT
// The rule engine: a region's year is its rules' days, then the country's
// substitution rules over them; a country with subdivisions is the union of
// its subdivisions' years. Names are chosen last, for the days asked for.
#include "holidays.h"

#include <algorithm>
#include <cctype>
#include <limits>

#include "computus.h"
#include "holiday_rules.h"
#include "regions/region_list.h"

namespace {

using namespace holiday_rules;

// A rule's days lie in its year (RuleYear drops any other); a substitute lies
// at most this many days from its holiday, so a year's days never reach
// further into the next or the previous year.
constexpr int64_t kReach = 7;

enum class EntryType : int8_t { kHoliday, kSubstitute, kBetween };

// One day of a region's year, before its name is chosen.
struct Entry {
  int64_t day;
  std::string_view names;  // the holiday's ({} for a day between holidays)
  std::string_view label;  // the substitution's, for substitutes and days between
  int order;               // the rule's place in its table: holidays of one day keep it
  EntryType type;
  HolidayKind kind;
  bool observed;
  bool neighbour = false;  // a holiday of the year before or after, or one of its substitutes
  int source = -1;         // the place among the rules' days it came from
};

// Days in order; on one day the holidays in table order, then substitutes.
bool Before(const Entry& a, const Entry& b) {
  if (a.day != b.day) return a.day < b.day;
  if (a.type != b.type) return a.type < b.type;
  return a.order < b.order;
}

int64_t Weekday(int64_t dayNumber) {  // ISO: 1 = Monday .. 7 = Sunday; 1970-01-01 was a Thursday
  return (dayNumber % 7 + 7 + 3) % 7 + 1;
}


// Whether a rule's space-separated list of codes names this one ("BY" for
// the state DE-BY; "CA" for Canada's federal law); an empty list is the
// whole country, and an empty code (a country without subdivisions) holds
// only that. Asked for every rule and subdivision, so it compares characters
// in place.
bool HoldsIn(std::string_view in, std::string_view code) {
  if (in.empty()) return true;
  if (code.empty()) return false;
  size_t start = 0;
  for (size_t i = 0; i <= in.size(); ++i) {
    if (i < in.size() && in[i] != ' ') continue;
    if (i - start == code.size()) {
      size_t k = 0;
      while (k < code.size() && in[start + k] == code[k]) ++k;
      if (k == code.size()) return true;
    }
    start = i + 1;
  }
  return false;
}

// The year the rules are asked about, with its Easter Sunday worked out once.
struct Year {
  int32_t year;
  int64_t easter = std::numeric_limits<int64_t>::min();
  int64_t Easter() {
    if (easter == std::numeric_limits<int64_t>::min()) easter = WesternEaster(year);
    return easter;
  }
};

// Calls add(dayNumber, names) for each day the rule gives in the year (none,
// one, or for the Orthodox Easter far from today two).
template <typename Add>
void RuleDays(const Rule& rule, Year& when, Add add) {
  const int32_t year = when.year;
  for (const Move& move : rule.moved) {
    if (move.day.year == year) {
      add(DayNumber(move.day), move.names.empty() ? rule.names : move.names);
      return;
    }
  }
  const DateRule& date = rule.date;
  const auto addDay = [&](int64_t day) { add(day, rule.names); };
  switch (date.kind) {
    case DateKind::kFixed:
      if (date.day <= DaysInMonth(year, date.month))
        addDay(DayNumber({year, date.month, date.day}));
      return;
    case DateKind::kNthWeekday: {
      const int64_t first = DayNumber({year, date.month, 1});
      const int64_t day = first + (date.weekday - Weekday(first) + 7) % 7 + 7 * (date.nth - 1);
      if (day - first < DaysInMonth(year, date.month)) addDay(day);
      return;
    }
    case DateKind::kLastWeekday: {
      const int64_t last = DayNumber({year, date.month, DaysInMonth(year, date.month)});
      addDay(last - (Weekday(last) - date.weekday + 7) % 7);
      return;
    }
    case DateKind::kWeekdayNear: {
      const int64_t anchor = DayNumber({year, date.month, date.day});
      switch (date.relation) {
        case Relation::kBefore:
          addDay(anchor - 1 - (Weekday(anchor - 1) - date.weekday + 7) % 7);
          return;
        case Relation::kOnOrBefore:
          addDay(anchor - (Weekday(anchor) - date.weekday + 7) % 7);
          return;
        case Relation::kOnOrAfter:
          addDay(anchor + (date.weekday - Weekday(anchor) + 7) % 7);
          return;
        case Relation::kAfter:
          addDay(anchor + 1 + (date.weekday - Weekday(anchor + 1) + 7) % 7);
          return;
      }
      return;
    }
    case DateKind::kEaster:
      addDay(when.Easter() + date.offset);
      return;
    case DateKind::kOrthodoxEaster: {
      // The Julian years whose Easter, moved by the offset, can fall in this
      // Gregorian year: one today, two or none every ~49,000 years far out.
      const int64_t start = DayNumber({year, 1, 1});
      const int64_t end = DayNumber({year, 12, 31});
      for (int64_t julian = JulianYearOf(start - date.offset);
           julian <= JulianYearOf(end - date.offset); ++julian) {
        const int64_t day = JulianEaster(julian) + date.offset;
        if (day >= start && day <= end) addDay(day);
      }
      return;
    }
    case DateKind::kVernalEquinox:
      if (const int day = VernalEquinoxDay(year)) addDay(DayNumber({year, 3, day}));
      return;
    case DateKind::kAutumnalEquinox:
      if (const int day = AutumnalEquinoxDay(year)) addDay(DayNumber({year, 9, day}));
      return;
    case DateKind::kOnce:
      if (date.year == year) addDay(DayNumber({year, date.month, date.day}));
      return;
    case DateKind::kOnDates:
      for (const CivilDay& day : date.dates) {
        if (day.year == year) addDay(DayNumber(day));
      }
      return;
    case DateKind::kByWeekday: {
      const int64_t day = DayNumber({year, date.month, date.day});
      const int shift = date.shifts[Weekday(day) - 1];
      if (shift != kNoDay) addDay(day + shift);
      return;
    }
  }
}

// The country's substitution rule `o` over one region's year, entries
// [begin, end) of `e` (sorted by day); substitutes are appended.
void Observe(const Observance& o, std::vector<Entry>& e, size_t begin) {
  const int64_t from = DayNumber(o.from);
  const int64_t to = DayNumber(o.to);
  const size_t holidays = e.size();  // the holidays proper and earlier rules' substitutes
  const auto isHoliday = [&](int64_t day) {
    return std::any_of(e.begin() + begin, e.end(), [&](const Entry& x) { return x.day == day; });
  };
  const auto isHolidayProper = [&](int64_t day) {
    return std::any_of(e.begin() + begin, e.end(), [&](const Entry& x) {
      return x.day == day && x.type == EntryType::kHoliday;
    });
  };
  for (size_t i = begin; i < holidays; ++i) {
    const Entry h = e[i];  // a copy: push_back below may move the vector
    if (h.type != EntryType::kHoliday) continue;
    const int64_t weekday = Weekday(h.day);
    int64_t day = 0;
    bool add = false;
    switch (o.rule) {
      case Substitution::kNearestWeekday:
        add = h.observed && h.day >= from && h.day <= to && weekday >= 6;
        day = weekday == 6 ? h.day - 1 : h.day + 1;
        break;
      case Substitution::kNextFreeWeekday:
        add = h.observed && h.day >= from && h.day <= to && weekday >= 6;
        if (add) {
          day = h.day + 1;
          while (Weekday(day) >= 6 || isHoliday(day)) ++day;
        }
        break;
      case Substitution::kNextDayIfFree:
        day = h.day + 1;
        add = h.observed && h.day >= from && h.day <= to && weekday == 7 && !isHoliday(day);
        break;
      case Substitution::kNextNonHoliday:
        add = h.observed && h.day >= from && h.day <= to && weekday == 7;
        if (add) {
          day = h.day + 1;
          while (isHolidayProper(day)) ++day;
        }
        break;
      case Substitution::kBetweenHolidays:
      case Substitution::kBetweenHolidaysExceptSunday:
        day = h.day + 1;
        add = day >= from && day <= to && isHolidayProper(day + 1) && !isHoliday(day) &&
              !(o.rule == Substitution::kBetweenHolidaysExceptSunday && Weekday(day) == 7);
        if (add) {
          e.push_back({day, {}, o.label, h.order, EntryType::kBetween, h.kind, false, false});
          add = false;
        }
        break;
    }
    if (add) {
      e.push_back(
          {day, h.names, o.label, h.order, EntryType::kSubstitute, h.kind, false, h.neighbour});
    }
  }
}

// The days the rules give in `year`, for the rules that hold where `code`
// says (HoldsIn; for every rule if `all`), appended to `out`.
void RuleYear(const HolidayCountry& country, std::string_view code, bool all, int32_t year,
              std::vector<Entry>& out) {
  const int64_t start = DayNumber({year, 1, 1});
  const int64_t end = DayNumber({year, 12, 31});
  Year when{year};
  for (size_t i = 0; i < country.rules.size(); ++i) {
    const Rule& rule = country.rules[i];
    if (year < rule.from || year > rule.to || (!all && !HoldsIn(rule.in, code))) continue;
    RuleDays(rule, when, [&](int64_t day, std::string_view names) {
      if (day < start || day > end) return;
      out.push_back(
          {day, names, {}, static_cast<int>(i), EntryType::kHoliday, rule.kind, rule.observed});
    });
  }
}

// The rules' days of `year`, in order. Where the country makes up holidays,
// also the neighbouring years' near the turn of the year, marked as such: a
// substitute must not land on a holiday of the next year, nor on a day the
// last year's holidays took.
std::vector<Entry> RuleDaysAround(const HolidayCountry& country, std::string_view code, bool all,
                                  int32_t year) {
  std::vector<Entry> days;
  days.reserve(country.rules.size() + 8);
  RuleYear(country, code, all, year, days);
  if (!country.observances.empty()) {
    const int64_t start = DayNumber({year, 1, 1});
    const int64_t end = DayNumber({year, 12, 31});
    for (const int64_t neighbour : {int64_t{year} - 1, int64_t{year} + 1}) {
      if (neighbour < std::numeric_limits<int32_t>::min() ||
          neighbour > std::numeric_limits<int32_t>::max()) {
        continue;
      }
      const size_t first = days.size();
      RuleYear(country, code, all, static_cast<int32_t>(neighbour), days);
      size_t kept = first;
      for (size_t i = first; i < days.size(); ++i) {
        if (days[i].day >= start - 2 * kReach && days[i].day <= end + 2 * kReach) {
          days[kept] = days[i];
          days[kept++].neighbour = true;
        }
      }
      days.resize(kept);
    }
  }
  std::sort(days.begin(), days.end(), Before);
  return days;
}

// One region's year (a subdivision, or a country without any) from the
// rules' days: those whose rule holds there (holds(rule index)), each name
// once a day (a one-off that repeats a holiday some regions keep anyway),
// then the substitution rules; the neighbouring years' days and their
// substitutes are dropped after. Appended to `out` in order; `source` is the
// place in `days`.
template <typename Holds>
void RegionYear(const HolidayCountry& country, Holds holds, int32_t year,
                const std::vector<Entry>& days, std::vector<Entry>& out) {
  const size_t begin = out.size();
  for (size_t i = 0; i < days.size(); ++i) {
    if (!holds(days[i].order)) continue;
    bool repeated = false;
    for (size_t j = out.size(); j > begin && out[j - 1].day == days[i].day && !repeated; --j) {
      repeated = out[j - 1].names == days[i].names;
    }
    if (repeated) continue;
    out.push_back(days[i]);
    out.back().source = static_cast<int>(i);
  }
  if (country.observances.empty()) return;
  for (const Observance& o : country.observances) Observe(o, out, begin);
  const int64_t start = DayNumber({year, 1, 1});
  const int64_t end = DayNumber({year, 12, 31});
  out.erase(std::remove_if(out.begin() + begin, out.end(),
                           [&](const Entry& e) {
                             // A day between holidays belongs to the year it lies in.
                             return e.type == EntryType::kBetween ? e.day < start || e.day > end
                                                                  : e.neighbour;
                           }),
            out.end());
  std::sort(out.begin() + begin, out.end(), Before);
}

// A whole country with subdivisions: each subdivision's year from the same
// rule days, then one entry for each day and name, public where every
// subdivision has it public. Rules of different rows may share a name (the
// 2017 Reformationstag), so names decide what is the same holiday.
void CountryYear(const HolidayCountry& country, int32_t year, std::vector<Entry>& out) {
  const std::vector<Entry> days = RuleDaysAround(country, {}, true, year);
  // Where each rule holds, one bit a subdivision, read once from its list.
  const std::span<const Subdivision> subdivisions = country.subdivisions;
  const bool masks = subdivisions.size() <= 64;
  std::vector<uint64_t> mask(masks ? country.rules.size() : 0, 0);
  for (size_t r = 0; r < mask.size(); ++r) {
    const std::string_view in = country.rules[r].in;
    if (in.empty()) mask[r] = ~uint64_t{0};
    for (size_t start = 0; start < in.size();) {
      const size_t end = std::min(in.find(' ', start), in.size());
      const std::string_view code = in.substr(start, end - start);
      for (size_t d = 0; d < subdivisions.size(); ++d) {
        const std::string_view other = subdivisions[d].code;  // "DE-BY"
        if (other.size() == code.size() + 3 && other[3] == code[0] && other.substr(3) == code) {
          mask[r] |= uint64_t{1} << d;
        }
      }
      start = end + 1;
    }
  }
  std::vector<int> holds(days.size(), 0), publicIn(days.size(), 0);
  std::vector<Entry> substitutes;  // and days between holidays
  std::vector<int> substitutesPublicIn;
  std::vector<Entry> region;
  for (size_t d = 0; d < subdivisions.size(); ++d) {
    region.clear();
    RegionYear(
        country,
        [&](int rule) {
          return masks ? (mask[rule] >> d & 1) != 0
                       : HoldsIn(country.rules[rule].in, subdivisions[d].code.substr(3));
        },
        year, days, region);
    for (const Entry& e : region) {
      const bool isPublic = e.kind == HolidayKind::kPublic;
      if (e.type == EntryType::kHoliday) {
        holds[e.source] = 1;
        publicIn[e.source] += isPublic;
        continue;
      }
      size_t k = 0;
      while (k < substitutes.size() &&
             !(substitutes[k].day == e.day && substitutes[k].type == e.type &&
               substitutes[k].names == e.names && substitutes[k].label == e.label)) {
        ++k;
      }
      if (k == substitutes.size()) {
        substitutes.push_back(e);
        substitutesPublicIn.push_back(0);
      }
      substitutesPublicIn[k] += isPublic;
    }
  }
  const size_t begin = out.size();
  std::vector<int> counts;
  for (size_t i = 0; i < days.size(); ++i) {
    if (!holds[i]) continue;
    size_t k = out.size();
    while (k > begin && out[k - 1].day == days[i].day && out[k - 1].names != days[i].names) --k;
    if (k > begin && out[k - 1].day == days[i].day) {
      counts[k - 1 - begin] += publicIn[i];
    } else {
      out.push_back(days[i]);
      counts.push_back(publicIn[i]);
    }
  }
  out.insert(out.end(), substitutes.begin(), substitutes.end());
  counts.insert(counts.end(), substitutesPublicIn.begin(), substitutesPublicIn.end());
  const int all = static_cast<int>(country.subdivisions.size());
  for (size_t k = 0; k < counts.size(); ++k) {
    out[begin + k].kind = counts[k] == all ? HolidayKind::kPublic : HolidayKind::kPartial;
  }
  std::sort(out.begin() + begin, out.end(), Before);
}

// The text for `want` in a "lang=text|lang=text" table, else for `fallback`,
// else the first; and the language it is in.
struct Chosen {
  std::string_view text;
  std::string_view language;
};

Chosen Choose(std::string_view table, std::string_view want, std::string_view fallback) {
  Chosen first{}, second{};
  for (size_t start = 0; start <= table.size();) {
    const size_t end = std::min(table.find('|', start), table.size());
    const std::string_view pair = table.substr(start, end - start);
    const size_t equals = pair.find('=');
    if (equals != std::string_view::npos) {
      const Chosen here{pair.substr(equals + 1), pair.substr(0, equals)};
      if (here.language == want) return here;
      if (here.language == fallback && second.text.empty()) second = here;
      if (first.text.empty()) first = here;
    }
    start = end + 1;
  }
  return second.text.empty() ? first : second;
}

std::string NameOf(const Entry& e, std::string_view want, std::string_view local) {
  if (e.label.empty()) return std::string(Choose(e.names, want, local).text);
  const Chosen label = Choose(e.label, want, local);
  const size_t slot = label.text.find("{}");
  if (e.names.empty() || slot == std::string_view::npos) return std::string(label.text);
  // The suffix speaks the language the holiday's name is in.
  const Chosen name = Choose(e.names, want, local);
  const std::string_view pattern = Choose(e.label, name.language, local).text;
  const size_t at = pattern.find("{}");
  std::string text(pattern.substr(0, at));
  text += name.text;
  if (at != std::string_view::npos) text += pattern.substr(at + 2);
  return text;
}

// "de_DE.UTF-8" -> "de"; "local" or "" -> the region's first language.
std::string LanguageCode(std::string_view language, std::string_view local) {
  std::string code;
  for (char c : language) {
    if (c == '_' || c == '-' || c == '.' || c == '@') break;
    code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  if (code.empty() || code == "local") code = local;
  return code;
}

}  // namespace

std::span<const RegionInfo> HolidayRegions() {
  static const std::vector<RegionInfo> regions = [] {
    std::vector<RegionInfo> list;
    for (const HolidayCountry* country : HolidayCountries()) {
      int32_t first = country->firstYear;
      for (const Subdivision& where : country->subdivisions) {
        if (!country->federal) first = std::max(first, where.firstYear);
      }
      list.push_back({country->code, country->name, country->languages, first, country, -1});
      for (size_t i = 0; i < country->subdivisions.size(); ++i) {
        const Subdivision& where = country->subdivisions[i];
        list.push_back(
            {where.code, where.name, where.languages.empty() ? country->languages : where.languages,
             std::max(country->firstYear, where.firstYear), country, static_cast<int>(i)});
      }
    }
    return list;
  }();
  return regions;
}

const RegionInfo* FindHolidayRegion(std::string_view code) {
  for (const RegionInfo& region : HolidayRegions()) {
    if (std::equal(code.begin(), code.end(), region.code.begin(), region.code.end(),
                   [](char a, char b) {
                     return std::toupper(static_cast<unsigned char>(a)) ==
                            std::toupper(static_cast<unsigned char>(b));
                   })) {
      return &region;
    }
  }
  return nullptr;
}

std::vector<Holiday> HolidaysBetween(const RegionInfo& region, CivilDay first, CivilDay last,
                                     std::string_view language) {
  std::vector<Holiday> holidays;
  if (region.country == nullptr) return holidays;
  const HolidayCountry& country = *region.country;
  const int64_t lo = std::max(DayNumber(first), DayNumber({region.firstYear, 1, 1}));
  const int64_t hi = DayNumber(last);
  if (lo > hi) return holidays;

  // The years whose days can lie in [lo, hi], within the 32-bit years; only
  // substitutes leave their year.
  const int64_t reach = country.observances.empty() ? 0 : kReach;
  int64_t fromYear = DayOf(lo).year;
  if (lo - reach < DayNumber({static_cast<int32_t>(fromYear), 1, 1})) --fromYear;
  int64_t toYear = DayOf(hi).year;
  if (hi + reach > DayNumber({static_cast<int32_t>(toYear), 12, 31})) ++toYear;
  fromYear = std::max<int64_t>(fromYear, region.firstYear);
  toYear = std::min<int64_t>(toYear, std::numeric_limits<int32_t>::max());

  // The code the rules' `in` lists name this region by ("BY" for DE-BY);
  // none for a country without subdivisions, or one drawn as their union.
  const std::string_view code = region.subdivision >= 0
                                    ? country.subdivisions[region.subdivision].code.substr(3)
                                : country.federal ? country.code
                                                  : std::string_view{};
  std::vector<Entry> days;
  std::vector<Entry> year;
  for (int64_t y = fromYear; y <= toYear; ++y) {
    year.clear();
    if (region.subdivision < 0 && !country.subdivisions.empty() && !country.federal) {
      CountryYear(country, static_cast<int32_t>(y), year);
    } else {
      RegionYear(
          country, [](int) { return true; }, static_cast<int32_t>(y),
          RuleDaysAround(country, code, false, static_cast<int32_t>(y)), year);
    }
    for (const Entry& e : year) {
      if (e.day >= lo && e.day <= hi) days.push_back(e);
    }
  }
  // Substitutes reaching into a neighbouring year come out of its order.
  std::sort(days.begin(), days.end(), Before);

  const std::string_view local = region.languages.substr(0, region.languages.find(','));
  const std::string want = LanguageCode(language, local);
  holidays.reserve(days.size());
  for (const Entry& e : days) holidays.push_back({DayOf(e.day), NameOf(e, want, local), e.kind});
  return holidays;
}
