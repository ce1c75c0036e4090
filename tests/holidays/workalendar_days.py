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

from workalendar.america import (Alberta, Brazil, BritishColumbia, Canada, Manitoba, NewBrunswick,
                                 Newfoundland, NorthwestTerritories, NovaScotia, Nunavut, Ontario,
                                 PrinceEdwardIsland, Quebec, Saskatchewan, Yukon)
from workalendar.asia import Japan
from workalendar.europe import (Austria, BadenWurttemberg, Bavaria, Belgium, Berlin, Brandenburg,
                                Bremen, CzechRepublic, Denmark, Finland, France, Germany, Greece,
                                Hamburg, Hesse, Ireland, Italy, LowerSaxony, Luxembourg,
                                MecklenburgVorpommern, Netherlands, NorthRhineWestphalia, Norway,
                                Poland, Portugal, RhinelandPalatinate, Saarland, Saxony,
                                SaxonyAnhalt, SchleswigHolstein, Scotland, Spain, Sweden,
                                Switzerland, Thuringia, UnitedKingdom, UnitedKingdomNorthernIreland)
from workalendar.oceania import (AustralianCapitalTerritory, NewSouthWales, NewZealand,
                                 NorthernTerritory, Queensland, SouthAustralia, Tasmania, Victoria,
                                 WesternAustralia)
from workalendar.usa import UnitedStates

CALENDARS = {
    "AT": Austria,
    "AU-ACT": AustralianCapitalTerritory, "AU-NSW": NewSouthWales, "AU-NT": NorthernTerritory,
    "AU-QLD": Queensland, "AU-SA": SouthAustralia, "AU-TAS": Tasmania, "AU-VIC": Victoria,
    "AU-WA": WesternAustralia,
    "BE": Belgium,
    "BR": Brazil,
    "CA": Canada, "CA-AB": Alberta, "CA-BC": BritishColumbia, "CA-MB": Manitoba,
    "CA-NB": NewBrunswick, "CA-NL": Newfoundland, "CA-NS": NovaScotia,
    "CA-NT": NorthwestTerritories, "CA-NU": Nunavut, "CA-ON": Ontario, "CA-PE": PrinceEdwardIsland,
    "CA-QC": Quebec, "CA-SK": Saskatchewan, "CA-YT": Yukon,
    "CH": Switzerland,
    "CZ": CzechRepublic,
    "DE": Germany, "DE-BW": BadenWurttemberg, "DE-BY": Bavaria, "DE-BE": Berlin,
    "DE-BB": Brandenburg, "DE-HB": Bremen, "DE-HH": Hamburg, "DE-HE": Hesse,
    "DE-MV": MecklenburgVorpommern, "DE-NI": LowerSaxony, "DE-NW": NorthRhineWestphalia,
    "DE-RP": RhinelandPalatinate, "DE-SL": Saarland, "DE-SN": Saxony, "DE-ST": SaxonyAnhalt,
    "DE-SH": SchleswigHolstein, "DE-TH": Thuringia,
    "DK": Denmark,
    "ES": Spain,
    "FI": Finland,
    "FR": France,
    "GB-ENG": UnitedKingdom, "GB-WLS": UnitedKingdom, "GB-SCT": Scotland,
    "GB-NIR": UnitedKingdomNorthernIreland,
    "GR": Greece,
    "IE": Ireland,
    "IT": Italy,
    "JP": Japan,
    "LU": Luxembourg,
    "NL": Netherlands,
    "NO": Norway,
    "NZ": NewZealand,
    "PL": Poland,
    "PT": Portugal,
    "SE": Sweden,
    "US": UnitedStates,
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
