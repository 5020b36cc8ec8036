// Preloaded into a test process, this makes the system look like a file
// system without hard links (FAT, exFAT, some network and FUSE ones): link,
// linkat and O_TMPFILE opens fail as they do there.
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>

namespace {

bool isTmpfile(int flags)
{
  return (flags & O_TMPFILE) == O_TMPFILE;
}

template <class Fn>
Fn next(const char* name)
{
  return reinterpret_cast<Fn>(dlsym(RTLD_NEXT, name));
}

mode_t modeOf(int flags, va_list args)
{
  return (flags & O_CREAT) || isTmpfile(flags) ? mode_t(va_arg(args, int)) : 0;
}

} // namespace

extern "C" {

int link(const char*, const char*)
{
  errno = EPERM;
  return -1;
}

int linkat(int, const char*, int, const char*, int)
{
  errno = EPERM;
  return -1;
}

#define HALVANE_SHIM_OPEN(name)                                                                                      \
  int name(const char* path, int flags, ...)                                                                          \
  {                                                                                                                   \
    va_list args;                                                                                                     \
    va_start(args, flags);                                                                                            \
    const mode_t mode = modeOf(flags, args);                                                                          \
    va_end(args);                                                                                                     \
    if (isTmpfile(flags)) {                                                                                           \
      errno = EOPNOTSUPP;                                                                                             \
      return -1;                                                                                                      \
    }                                                                                                                 \
    return next<int (*)(const char*, int, ...)>(#name)(path, flags, mode);                                            \
  }

#define HALVANE_SHIM_OPENAT(name)                                                                                    \
  int name(int dir, const char* path, int flags, ...)                                                                 \
  {                                                                                                                   \
    va_list args;                                                                                                     \
    va_start(args, flags);                                                                                            \
    const mode_t mode = modeOf(flags, args);                                                                          \
    va_end(args);                                                                                                     \
    if (isTmpfile(flags)) {                                                                                           \
      errno = EOPNOTSUPP;                                                                                             \
      return -1;                                                                                                      \
    }                                                                                                                 \
    return next<int (*)(int, const char*, int, ...)>(#name)(dir, path, flags, mode);                                  \
  }

HALVANE_SHIM_OPEN(open)
HALVANE_SHIM_OPEN(open64)
HALVANE_SHIM_OPENAT(openat)
HALVANE_SHIM_OPENAT(openat64)

} // extern "C"
