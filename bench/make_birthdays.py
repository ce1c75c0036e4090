#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Writes a contacts program's birthday calendar for the benchmarks, always the same.

  bench/make_birthdays.py [PEOPLE] > birthdays.ics      (default: 1321)

One all-day event a person, repeated every year from the year of birth
(FREQ=YEARLY, no end), with the other lines such exports carry (DTEND, a
description, stamps, UID, status, transparency), about 330 bytes an event:
1,321 people make a file of about 440 KB, the size of a large real one.
"""
import datetime
import random
import sys

people = int(sys.argv[1]) if len(sys.argv) > 1 else 1321
rng = random.Random(1321)
first = ["Ada", "Alan", "Grace", "Edsger", "Barbara", "Donald", "Frances", "John", "Margaret",
         "Niklaus", "Radia", "Tony", "Karen", "Dennis", "Hedy", "Ken", "Sophie", "Leslie"]
last = ["Lovelace", "Turing", "Hopper", "Dijkstra", "Liskov", "Knuth", "Allen", "Backus",
        "Hamilton", "Wirth", "Perlman", "Hoare", "Jones", "Ritchie", "Lamarr", "Thompson"]
out = ["BEGIN:VCALENDAR", "VERSION:2.0", "PRODID:-//monthpage bench//birthdays//EN",
       "CALSCALE:GREGORIAN", "X-WR-CALNAME:Birthdays", "X-WR-TIMEZONE:Europe/Berlin"]
for i in range(people):
    name = f"{rng.choice(first)} {rng.choice(last)}"
    born = datetime.date(rng.randint(1930, 2015), 1, 1) + datetime.timedelta(rng.randrange(365))
    out += ["BEGIN:VEVENT",
            f"DTSTART;VALUE=DATE:{born:%Y%m%d}",
            f"DTEND;VALUE=DATE:{born + datetime.timedelta(1):%Y%m%d}",
            "RRULE:FREQ=YEARLY",
            "DTSTAMP:20260105T101500Z",
            f"UID:birthday-{i:05d}-{rng.getrandbits(48):012x}@contacts.example",
            f"DESCRIPTION:Birthday of {name}\\, from the address book",
            "LAST-MODIFIED:20260105T101500Z",
            "SEQUENCE:0",
            "STATUS:CONFIRMED",
            f"SUMMARY:{name}",
            "TRANSP:TRANSPARENT",
            "END:VEVENT"]
out.append("END:VCALENDAR")
sys.stdout.write("\r\n".join(out) + "\r\n")
