// SPDX-License-Identifier: MIT
// Greece: the public holidays of the state (the Ministry of the Interior's
// yearly list for the public service; 25 March, 28 October, Easter Monday,
// 15 August and Christmas are also compulsory for every employer), the
// Easter days by the Orthodox Church's Easter. Labour Day is a holiday by
// the Minister of Labour's decision of each year, which moves it when it
// falls in Holy Week, at Easter or on a Sunday; the decisions are tabled
// from 2012, where the tables start. A later year keeps 1 May.
#include "holiday_rules.h"

namespace {

using namespace holiday_rules;

// The Minister of Labour's decisions: 2013 and 2024, 1 May in Holy Week; 2016,
// on Easter Sunday; 2021, on Holy Saturday; 2022, on a Sunday.
constexpr Move kLabourDayMoved[] = {
    {{2013, 5, 7}}, {{2016, 5, 3}}, {{2021, 5, 4}}, {{2022, 5, 2}}, {{2024, 5, 7}},
};

constexpr Rule kRules[] = {
    {.names = "el=Πρωτοχρονιά|en=New Year's Day", .date = Fixed(1, 1)},
    {.names = "el=Θεοφάνεια|en=Epiphany", .date = Fixed(1, 6)},
    {.names = "el=Καθαρά Δευτέρα|en=Clean Monday", .date = OrthodoxEaster(-48)},
    {.names = "el=Ευαγγελισμός της Θεοτόκου και Εθνική Εορτή|en=Annunciation and Independence Day",
     .date = Fixed(3, 25)},
    {.names = "el=Μεγάλη Παρασκευή|en=Good Friday", .date = OrthodoxEaster(-2)},
    {.names = "el=Κυριακή του Πάσχα|en=Easter Sunday", .date = OrthodoxEaster(0)},
    {.names = "el=Δευτέρα του Πάσχα|en=Easter Monday", .date = OrthodoxEaster(1)},
    {.names = "el=Πρωτομαγιά|en=Labour Day", .date = Fixed(5, 1), .moved = kLabourDayMoved},
    {.names = "el=Αγίου Πνεύματος|en=Whit Monday", .date = OrthodoxEaster(50)},
    {.names = "el=Κοίμηση της Θεοτόκου|en=Dormition of the Mother of God", .date = Fixed(8, 15)},
    {.names = "el=Επέτειος του «Όχι»|en=Ochi Day", .date = Fixed(10, 28)},
    {.names = "el=Χριστούγεννα|en=Christmas Day", .date = Fixed(12, 25)},
    {.names = "el=Σύναξη της Υπεραγίας Θεοτόκου|en=Synaxis of the Mother of God",
     .date = Fixed(12, 26)},
};

}  // namespace

extern constinit const HolidayCountry kHolidaysGR = {
    .code = "GR",
    .name = "Greece",
    .languages = "el",
    .firstYear = 2012,
    .subdivisions = {},
    .rules = kRules,
};
