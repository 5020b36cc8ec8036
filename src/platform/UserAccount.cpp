#include "platform/UserAccount.h"

#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace Orbel::Platform {

std::string currentUserFullName()
{
  long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
  if (size <= 0)
    size = 16384;
  std::vector<char> buffer(static_cast<std::size_t>(size));
  passwd entry{};
  passwd* found = nullptr;
  if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found || !found->pw_gecos)
    return std::string();
  std::string gecos(found->pw_gecos);
  // The comment field holds "full name,room,work phone,home phone,other".
  const std::size_t comma = gecos.find(',');
  if (comma != std::string::npos)
    gecos.resize(comma);
  return gecos;
}

} // namespace Orbel::Platform
