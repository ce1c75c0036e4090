#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Writes a busy year's iCalendar file for the benchmarks, always the same.

  bench/make_calendar.py [EVENTS] [YEAR] > calendar.ics      (default: 2000, 2027)

Half the events happen once (timed and all-day, some over several days); the
other half recur: weekly with an EXDATE, monthly by weekday, yearly from long
ago, daily with COUNT; times in UTC, Europe/Berlin and America/New_York (no
VTIMEZONE: the zones are the reader's own), and one override per ten rules.
"""
import random
import sys

events = int(sys.argv[1]) if len(sys.argv) > 1 else 2000
year = int(sys.argv[2]) if len(sys.argv) > 2 else 2027
rng = random.Random(18)
zones = ["", ";TZID=Europe/Berlin", ";TZID=America/New_York"]
out = ["BEGIN:VCALENDAR", "VERSION:2.0", "PRODID:-//monthpage bench//calendar//EN"]


def when(y, m, d, h, mi, zone):
    stamp = f"{y:04d}{m:02d}{d:02d}T{h:02d}{mi:02d}00"
    return f"{zone}:{stamp}" if zone else f":{stamp}Z"


for i in range(events):
    m, d = rng.randint(1, 12), rng.randint(1, 25)
    h, mi = rng.randint(6, 21), rng.choice([0, 15, 30, 45])
    zone = rng.choice(zones)
    lines = ["BEGIN:VEVENT", f"UID:event-{i}@bench.example", "DTSTAMP:20260101T000000Z",
             f"SUMMARY:Event number {i} with a summary too long for its cell"]
    if i % 2 == 0:
        if i % 6 == 0:
            lines += [f"DTSTART;VALUE=DATE:{year:04d}{m:02d}{d:02d}",
                      f"DTEND;VALUE=DATE:{year:04d}{m:02d}{d + rng.randint(1, 3):02d}"]
        else:
            lines += [f"DTSTART{when(year, m, d, h, mi, zone)}", "DURATION:PT1H30M"]
    else:
        kind = (i // 2) % 4
        if kind == 0:
            lines += [f"DTSTART{when(year - 1, m, d, h, mi, zone)}", "DURATION:PT1H",
                      "RRULE:FREQ=WEEKLY", f"EXDATE{when(year, m, d, h, mi, zone)}"]
        elif kind == 1:
            lines += [f"DTSTART{when(year - 3, m, d, h, mi, zone)}", "DURATION:PT2H",
                      f"RRULE:FREQ=MONTHLY;BYDAY={rng.randint(1, 4)}TU"]
        elif kind == 2:
            lines += [f"DTSTART;VALUE=DATE:{1950 + i % 50:04d}{m:02d}{d:02d}", "RRULE:FREQ=YEARLY"]
        else:
            lines += [f"DTSTART{when(year, m, d, h, mi, zone)}", "DURATION:PT45M",
                      "RRULE:FREQ=DAILY;COUNT=10"]
    lines.append("END:VEVENT")
    out += lines
    if i % 20 == 1:  # an override of a weekly rule's instance in the year
        out += ["BEGIN:VEVENT", f"UID:event-{i}@bench.example", "DTSTAMP:20260101T000000Z",
                f"RECURRENCE-ID{when(year - 1, m, d, h, mi, zone)}",
                f"DTSTART{when(year - 1, m, d, h + 1, mi, zone)}", "DURATION:PT1H",
                "SUMMARY:Moved", "END:VEVENT"]
out.append("END:VCALENDAR")
sys.stdout.write("\r\n".join(out) + "\r\n")
