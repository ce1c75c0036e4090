// SPDX-License-Identifier: MIT
// The countries whose holiday tables the library holds (region_list.cpp).
#pragma once

#include <span>

#include "holiday_rules.h"

std::span<const HolidayCountry* const> HolidayCountries();
