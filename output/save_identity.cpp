// SPDX-License-Identifier: MIT
// Keeping what makes a replaced file that file: its owner, mode and extended
// attributes, given to the new file that takes its place.
#include "save_identity.h"

#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>

namespace save_internal {

namespace {

// An attribute the system will not let us read or set: EPERM (trusted.* and
// security.* need privileges; an immutable file), ENOTSUP (a file system that
// keeps no attributes, or none of that kind: user.* on tmpfs before 6.6),
// EACCES (a security module's refusal). Such attributes are left behind as cp
// leaves them; any other error fails the save.
bool Refused(int error) { return error == EPERM || error == ENOTSUP || error == EACCES; }

// Extended attributes of the replaced file (ACLs, labels, user notes) move to
// the new one, as cp keeps them; those the system will not let us set are left.
// The old file may be gone by now (ENOENT: another save renamed its file over
// it, which on FUSE leaves the old name unknown for a moment, or it was
// removed); the new file then goes in without its attributes, as a new name.
void CopyAttributes(const std::string& name, const std::string& from, int to) {
  ssize_t size = ::listxattr(from.c_str(), nullptr, 0);
  if (size < 0 && (Refused(errno) || errno == ENOENT)) return;
  if (size < 0) Fail(name, errno);
  std::string names(static_cast<size_t>(size), '\0');
  size = ::listxattr(from.c_str(), names.data(), names.size());
  if (size < 0 && errno == ENOENT) return;
  if (size < 0) Fail(name, errno);
  names.resize(static_cast<size_t>(size));
  for (size_t at = 0; at < names.size(); at = names.find('\0', at) + 1) {
    const char* attribute = names.c_str() + at;
    const ssize_t length = ::getxattr(from.c_str(), attribute, nullptr, 0);
    if (length < 0 && errno == ENOENT) return;
    if (length < 0 && (errno == ENODATA || Refused(errno))) continue;
    if (length < 0) Fail(name, errno);
    std::string value(static_cast<size_t>(length), '\0');
    const ssize_t got = ::getxattr(from.c_str(), attribute, value.data(), value.size());
    if (got < 0 && errno == ENOENT) return;
    if (got < 0) Fail(name, errno);
    if (::fsetxattr(to, attribute, value.data(), static_cast<size_t>(got), 0) != 0 &&
        !Refused(errno)) {
      Fail(name, errno);
    }
  }
}

}  // namespace

void CopyIdentity(const std::string& name, const Target& old, int to) {
  if (::fchown(to, old.status.st_uid, old.status.st_gid) != 0) {
    if (errno != EPERM) Fail(name, errno);
    // Not root: the group may still be one of ours; if not, the file gets ours.
    if (::fchown(to, static_cast<uid_t>(-1), old.status.st_gid) != 0 && errno != EPERM) {
      Fail(name, errno);
    }
  }
  CopyAttributes(name, old.path, to);
  if (::fchmod(to, old.status.st_mode & 07777) != 0) Fail(name, errno);
}

}  // namespace save_internal
