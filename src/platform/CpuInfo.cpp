#include "platform/CpuInfo.h"

#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#define HALVANE_HAS_CPUID 1
#endif

#include <cstring>

namespace Orbel::Platform {

std::string cpuBrandString()
{
#ifdef HALVANE_HAS_CPUID
  unsigned a = 0, b = 0, c = 0, d = 0;
  if (!__get_cpuid(0x80000000u, &a, &b, &c, &d) || a < 0x80000004u)
    return {};
  char brand[49] = {};
  for (unsigned leaf = 0; leaf < 3; ++leaf) {
    unsigned regs[4] = {};
    __get_cpuid(0x80000002u + leaf, &regs[0], &regs[1], &regs[2], &regs[3]);
    std::memcpy(brand + leaf * 16, regs, sizeof regs);
  }
  std::string text(brand);
  const auto first = text.find_first_not_of(' ');
  const auto last = text.find_last_not_of(' ');
  return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
#else
  return {};
#endif
}

std::string cpuFeatureList()
{
#ifdef HALVANE_HAS_CPUID
  unsigned a = 0, b = 0, c = 0, d = 0;
  if (!__get_cpuid(1, &a, &b, &c, &d))
    return {};
  // Bit order of EDX, then ECX; nullptr marks reserved bits.
  static const char* const edxNames[32] = {
      "FPU", "VME", "DE", "PSE", "TSC", "MSR", "PAE", "MCE", "CX8", "APIC", nullptr, "SEP", "MTRR", "PGE",
      "MCA", "CMOV", "PAT", "PSE36", "PSN", "CLFSH", nullptr, "DS", "ACPI", "MMX", "FXSR", "SSE", "SSE2",
      "SS", "HTT", "TM", "IA64", "PBE"};
  static const char* const ecxNames[32] = {
      "SSE3", "PCLMULQDQ", "DTES64", "MON", "DSCPL", "VMX", "SMX", "EST", "TM2", "SSSE3", "CNXTID", "SDBG",
      "FMA", "CX16", "TPR", "PDCM", nullptr, "PCID", "DCA", "SSE4.1", "SSE4.2", "x2APIC", "MOVBE", "POPCNT",
      "TSCTMR", "AES", "XSAVE", "OSXSAVE", "AVX1.0", "F16C", "RDRAND", "VMM"};
  std::string list;
  auto add = [&list](unsigned reg, const char* const* names) {
    for (unsigned bit = 0; bit < 32; ++bit) {
      if ((reg >> bit & 1u) && names[bit]) {
        if (!list.empty())
          list += ' ';
        list += names[bit];
      }
    }
  };
  add(d, edxNames);
  add(c, ecxNames);
  return list;
#else
  return {};
#endif
}

} // namespace Orbel::Platform
