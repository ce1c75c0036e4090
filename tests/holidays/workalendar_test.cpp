// SPDX-License-Identifier: MIT
// A second opinion: every day of our tables for 1990-2022 against Debian's
// python3-workalendar, day by day. Where the two differ, the difference must
// be one of the reviewed ones in workalendar_differences.txt (each with the
// reason: workalendar's error, or a choice of ours), and each reviewed
// difference must still occur, so the list stays true.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "holidays.h"

namespace {

constexpr int kFirstYear = 1990;
constexpr int kLastYear = 2022;

struct Difference {
  std::string region;
  char sign;  // '+': our day only, '-': workalendar's only
  int year;
  std::string name;
  std::string date;
  bool operator<(const Difference& o) const {
    return std::tie(region, date, sign, name) < std::tie(o.region, o.date, o.sign, o.name);
  }
};

// One reviewed difference: regions, side, years and the name it has there.
struct Reviewed {
  std::set<std::string> regions;
  char sign;
  std::vector<std::pair<int, int>> years;  // first and last of each span
  std::string name;
  std::string line;
  int uses = 0;
};

std::string Trim(const std::string& text) {
  const size_t begin = text.find_first_not_of(' ');
  const size_t end = text.find_last_not_of(' ');
  return begin == std::string::npos ? "" : text.substr(begin, end - begin + 1);
}

// "DE-BW DE-BY | - | 1995-2016 2018 | Name | why", '#' starting a comment line.
std::vector<Reviewed> ReadReviewed(const std::string& path) {
  std::vector<Reviewed> list;
  std::ifstream file(path);
  EXPECT_TRUE(file) << path;
  std::string line;
  while (std::getline(file, line)) {
    if (Trim(line).empty() || line[0] == '#') continue;
    std::vector<std::string> fields;
    std::stringstream parts(line);
    for (std::string field; std::getline(parts, field, '|');) fields.push_back(Trim(field));
    if (fields.size() != 5 || fields[1].size() != 1 || fields[4].empty()) {
      ADD_FAILURE() << "not 'regions | +/- | years | name | why': " << line;
      continue;
    }
    Reviewed r{{}, fields[1][0], {}, fields[3], line};
    std::stringstream regions(fields[0]);
    for (std::string code; regions >> code;) r.regions.insert(code);
    std::stringstream years(fields[2]);
    for (std::string span; years >> span;) {
      int first = 0, last = 0;
      const int read = std::sscanf(span.c_str(), "%d-%d", &first, &last);
      r.years.push_back({first, read == 2 ? last : first});
    }
    list.push_back(r);
  }
  return list;
}

std::string IsoDate(CivilDay d) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", d.year, d.month, d.day);
  return text;
}

TEST(Workalendar, DifferencesAreTheReviewedOnes) {
  const std::string command = std::string("/usr/bin/python3 ") + MONTHPAGE_WORKALENDAR_SCRIPT +
                              " " + std::to_string(kFirstYear) + " " + std::to_string(kLastYear);
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  ASSERT_TRUE(pipe);
  // theirs[region][date] = names; unknown[region] = years workalendar cannot answer.
  std::map<std::string, std::map<std::string, std::vector<std::string>>> theirs;
  std::map<std::string, std::set<int>> unknown;
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, pipe.get())) {
    std::string line(buffer);
    if (!line.empty() && line.back() == '\n') line.pop_back();
    const size_t space = line.find(' ');
    const size_t second = line.find(' ', space + 1);
    ASSERT_NE(second, std::string::npos) << line;
    const std::string region = line.substr(0, space);
    const std::string date = line.substr(space + 1, second - space - 1);
    if (line.substr(second + 1) == "unknown") {
      unknown[region].insert(std::stoi(date));
    } else {
      theirs[region][date].push_back(line.substr(second + 1));
    }
  }
  ASSERT_EQ(pclose(pipe.release()), 0) << command << " (needs python3-workalendar)";

  std::set<Difference> differences;
  for (const auto& [code, days] : theirs) {
    const RegionInfo* region = FindHolidayRegion(code);
    ASSERT_NE(region, nullptr) << code;
    const int first = std::max(kFirstYear, region->firstYear);
    std::map<std::string, std::vector<std::string>> ours;
    for (const Holiday& h : HolidaysBetween(*region, {first, 1, 1}, {kLastYear, 12, 31}, "en")) {
      if (!unknown[code].count(h.day.year)) ours[IsoDate(h.day)].push_back(h.name);
    }
    for (const auto& [date, names] : ours) {
      if (days.count(date)) continue;
      for (const std::string& name : names) {
        differences.insert({code, '+', std::stoi(date), name, date});
      }
    }
    for (const auto& [date, names] : days) {
      if (ours.count(date) || std::stoi(date) < first) continue;
      for (const std::string& name : names) {
        differences.insert({code, '-', std::stoi(date), name, date});
      }
    }
  }

  std::vector<Reviewed> reviewed = ReadReviewed(MONTHPAGE_WORKALENDAR_DIFFERENCES);
  for (const Difference& d : differences) {
    bool known = false;
    for (Reviewed& r : reviewed) {
      const bool inYears = std::any_of(r.years.begin(), r.years.end(), [&](auto span) {
        return d.year >= span.first && d.year <= span.second;
      });
      if (r.regions.count(d.region) && r.sign == d.sign && inYears && r.name == d.name) {
        ++r.uses;
        known = true;
      }
    }
    EXPECT_TRUE(known) << "not reviewed: " << d.region << " " << d.sign << " " << d.date << " "
                       << d.name;
  }
  for (const Reviewed& r : reviewed) {
    EXPECT_GT(r.uses, 0) << "reviewed but no longer a difference: " << r.line;
  }
}

}  // namespace
