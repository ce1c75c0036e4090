#!/usr/bin/python3
# SPDX-License-Identifier: MIT
# Prints workalendar's holidays (Debian's python3-workalendar) for the regions
# the holiday tests compare, one "REGION YYYY-MM-DD name" line each, and
# "REGION YYYY unknown" for a year workalendar cannot answer (its Japanese
# equinoxes are tabled for 1991-2051 only):
#   workalendar_days.py FIRST_YEAR LAST_YEAR
# Run with Debian's /usr/bin/python3, which has the package.
import sys
import warnings

from workalendar.asia import Japan
from workalendar.europe import (BadenWurttemberg, Bavaria, Berlin, Brandenburg, Bremen, Germany,
                                Hamburg, Hesse, LowerSaxony, MecklenburgVorpommern,
                                NorthRhineWestphalia, RhinelandPalatinate, Saarland, Saxony,
                                SaxonyAnhalt, SchleswigHolstein, Scotland, Thuringia,
                                UnitedKingdom, UnitedKingdomNorthernIreland)
from workalendar.europe import (Austria, Belgium, CzechRepublic, Denmark, Finland, France, Greece,
                                Italy, Luxembourg, Netherlands, Norway, Poland, Portugal, Spain,
                                Sweden, Switzerland)
from workalendar.usa import UnitedStates

CALENDARS = {
    "DE": Germany, "DE-BW": BadenWurttemberg, "DE-BY": Bavaria, "DE-BE": Berlin,
    "DE-BB": Brandenburg, "DE-HB": Bremen, "DE-HH": Hamburg, "DE-HE": Hesse,
    "DE-MV": MecklenburgVorpommern, "DE-NI": LowerSaxony, "DE-NW": NorthRhineWestphalia,
    "DE-RP": RhinelandPalatinate, "DE-SL": Saarland, "DE-SN": Saxony, "DE-ST": SaxonyAnhalt,
    "DE-SH": SchleswigHolstein, "DE-TH": Thuringia,
    "GB-ENG": UnitedKingdom, "GB-WLS": UnitedKingdom, "GB-SCT": Scotland,
    "GB-NIR": UnitedKingdomNorthernIreland,
    "US": UnitedStates, "JP": Japan,
    "AT": Austria, "BE": Belgium, "CH": Switzerland, "CZ": CzechRepublic, "DK": Denmark,
    "ES": Spain, "FI": Finland, "FR": France, "GR": Greece, "IT": Italy, "LU": Luxembourg,
    "NL": Netherlands, "NO": Norway, "PL": Poland, "PT": Portugal, "SE": Sweden,
}


def main():
    first, last = int(sys.argv[1]), int(sys.argv[2])
    warnings.simplefilter("ignore")  # Scotland warns that its local holidays vary
    for code, calendar in CALENDARS.items():
        cal = calendar()
        for year in range(first, last + 1):
            try:
                days = sorted(cal.holidays(year))
            except NotImplementedError:
                print(f"{code} {year} unknown")
                continue
            for day, name in days:
                print(f"{code} {day.isoformat()} {name}")


main()
