#include "RPC/GlueParameters.h"

// The descriptor suites are not offered to the filter yet, so it can write no
// parameters and there is nothing to keep or release.

bool glueParametersWritten()
{
  return false;
}

bool write_parameters_to_host()
{
  return false;
}

void glueReleaseParameters() {}
