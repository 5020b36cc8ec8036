#include "platform/ThreadName.h"

#include <cstring>
#include <pthread.h>

namespace Orbel::Platform {

void setCurrentThreadName(const char* name)
{
  // The kernel refuses names of 16 bytes or more instead of cutting them.
  char buffer[16];
  std::strncpy(buffer, name ? name : "", sizeof buffer - 1);
  buffer[sizeof buffer - 1] = '\0';
  ::pthread_setname_np(::pthread_self(), buffer);
}

std::string currentThreadName()
{
  char buffer[16] = {};
  if (::pthread_getname_np(::pthread_self(), buffer, sizeof buffer) != 0)
    return std::string();
  return std::string(buffer);
}

} // namespace Orbel::Platform
