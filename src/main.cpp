#include "RPC/GlueEntryPoint2.h"
#include "RPC/GlueMain.h"
#include "plugin/EntryPoint.h"

int main(int argc, char** argv)
{
  Orbel::Glue::setFilterEntryPoint(&slave_ENTRYPOINT);
  return GlueMain(argc, argv);
}
