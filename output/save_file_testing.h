// SPDX-License-Identifier: MIT
// Switches only the save tests use, to reach paths a test cannot bring about
// from outside; no product code calls them (save_replace.cpp defines them).
#pragma once

#include <string>

// For tests: true makes every save write a named temporary file, as on a
// file system without unnamed files; false returns to the usual way.
void UseNamedTemporaries(bool named);

// Called with the old file's path after a save has looked at the file it
// replaces and before it copies that file's owner, mode and attributes to
// the new one, so a test can take the old file away in between, as another
// save may; nullptr (the default) for none.
void SetBeforeCopyingIdentity(void (*hook)(const std::string& oldPath));
