#include "RPC/GlueMain.h"

int main(int argc, char** argv)
{
  return GlueMain(argc, argv);
}
