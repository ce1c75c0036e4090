// SPDX-License-Identifier: MIT
// Keeping what makes a replaced file that file: its owner, mode and extended
// attributes, given to the new file that takes its place.
#pragma once

#include <string>

#include "save_internal.h"

namespace save_internal {

// The new file takes the place of the old one as the same file would: its
// owner and group (where the system lets us give them), its extended
// attributes and its permission bits, set last since a change of owner clears
// set-user-ID and set-group-ID.
void CopyIdentity(const std::string& name, const Target& old, int to);

}  // namespace save_internal
