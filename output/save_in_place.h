// SPDX-License-Identifier: MIT
// Writing over a file in place, where it cannot be replaced: devices, FIFOs,
// and files whose folder takes no new entry or will not let them be replaced.
#pragma once

#include <QByteArray>
#include <string>

#include "save_internal.h"

namespace save_internal {

// Writes a device, a FIFO, or a regular file whose folder takes no new entry
// (or will not let it be replaced). A FIFO is opened without waiting: with no
// reader it fails at once (ENXIO) instead of blocking until one comes.
//
// A regular file written in place is the one save that can leave a mixed
// file: a kill or a power loss part-way leaves new bytes followed by old
// ones. What the system can refuse ahead is refused before the first byte
// changes: a size past the process's file size limit (EFBIG), and the space
// the new bytes need, reserved with fallocate() (ENOSPC, EDQUOT) over their
// whole length whatever the old file's: a sparse file may be longer than the
// page and still hold almost none of its blocks.
// A file system that cannot reserve (EOPNOTSUPP: FUSE, NFS before 4.2) is
// written without it. The file is cut to the new length only once every new
// byte is written.
void WriteInPlace(const std::string& name, const Target& target, const QByteArray& bytes);

}  // namespace save_internal
