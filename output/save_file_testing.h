// SPDX-License-Identifier: MIT
// Switches the save tests use to reach paths a test cannot bring about from
// outside; included by tests only.
#pragma once

#include <string>

// Called with the old file's path after a save has looked at the file it
// replaces and before it copies that file's owner, mode and attributes to
// the new one, so a test can take the old file away in between, as another
// save may; nullptr (the default) for none.
void SetBeforeCopyingIdentity(void (*hook)(const std::string& oldPath));
