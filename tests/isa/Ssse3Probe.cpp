// One SSSE3 instruction, written for the assembler (the compiler is told to
// emit nothing beyond SSE2), so the instruction-set check has something to
// report.
extern "C" void ssse3Probe()
{
  __asm__ volatile("pshufb %%xmm1, %%xmm0" ::: "xmm0");
}
