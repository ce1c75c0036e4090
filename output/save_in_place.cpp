// SPDX-License-Identifier: MIT
// Writing over a file in place, where it cannot be replaced: devices, FIFOs,
// and files whose folder takes no new entry or will not let them be replaced.
#include "save_in_place.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace save_internal {

void WriteInPlace(const std::string& name, const Target& target, const QByteArray& bytes) {
  const bool regular = S_ISREG(target.status.st_mode);
  if (regular) {
    rlimit limit{};
    if (::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY &&
        static_cast<rlim_t>(bytes.size()) > limit.rlim_cur) {
      Fail(name, EFBIG);
    }
  }
  const int fd =
      ::open(target.path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC | (regular ? 0 : O_NONBLOCK));
  if (fd < 0) Fail(name, errno);
  int error = 0;
  if (!regular) {
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) error = errno;
  } else if (!bytes.isEmpty()) {
    // FALLOC_FL_KEEP_SIZE: the old file keeps its length and its bytes even
    // when only part of the space could be had (ext4 keeps what it got, as
    // blocks that read as the hole they filled).
    if (::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, bytes.size()) != 0 && errno != EOPNOTSUPP &&
        errno != ENOSYS) {
      error = errno;
    }
  }
  if (error == 0) {
    WriteSignalsHeld held;
    error = WriteAll(fd, bytes);
  }
  if (error == 0 && regular && ::ftruncate(fd, bytes.size()) != 0) error = errno;
  if (error == 0 && regular && ::fsync(fd) != 0) error = errno;
  if (::close(fd) != 0 && error == 0 && errno != EINTR) error = errno;
  if (error != 0) Fail(name, error);
}

}  // namespace save_internal
