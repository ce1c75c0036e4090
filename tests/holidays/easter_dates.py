#!/usr/bin/python3
# SPDX-License-Identifier: MIT
# Prints Easter Sunday by python3-dateutil for each year of a range, Western
# and Orthodox (the Julian computus, as a Gregorian date), one
# "YEAR MONTH DAY MONTH DAY" line a year:
#   easter_dates.py FIRST_YEAR LAST_YEAR    (dateutil answers for 1583-4099)
# Run with Debian's /usr/bin/python3, which has the package.
import sys

from dateutil.easter import EASTER_ORTHODOX, EASTER_WESTERN, easter

for year in range(int(sys.argv[1]), int(sys.argv[2]) + 1):
    western = easter(year, EASTER_WESTERN)
    orthodox = easter(year, EASTER_ORTHODOX)
    print(year, western.month, western.day, orthodox.month, orthodox.day)
