#include "datastorage/processing/BaseDataProcessing.h"

namespace Orbel {
namespace DataStorage {

BaseDataProcessing::~BaseDataProcessing() = default;

void BaseDataProcessing::setParameter(float value)
{
  rawParameter_ = value;
}

bool BaseDataProcessing::isTrivial() const
{
  return false;
}

bool BaseDataProcessing::writesWholeBlock() const
{
  return false;
}

// Every input uniform means the result is uniform too.
int BaseDataProcessing::classify(const void* u1)
{
  return u1 ? UniformResult : Compute;
}

int BaseDataProcessing::classify(const void* u1, const void* u2)
{
  return u1 && u2 ? UniformResult : Compute;
}

int BaseDataProcessing::classify(const void* u1, const void* u2, const void* u3)
{
  return u1 && u2 && u3 ? UniformResult : Compute;
}

int BaseDataProcessing::classify(const void* u1, const void* u2, const void* u3, const void* u4)
{
  return u1 && u2 && u3 && u4 ? UniformResult : Compute;
}

int BaseDataProcessing::classify(const void* u1, const void* u2, const void* u3, const void* u4, const void* u5)
{
  return u1 && u2 && u3 && u4 && u5 ? UniformResult : Compute;
}

void BaseDataProcessing::process(void*, const void*, const TileBlock*, int) {}

void BaseDataProcessing::process(void*, const void*, const void*, const TileBlock*, int) {}

void BaseDataProcessing::process(void*, const void*, const void*, const void*, const TileBlock*, int) {}

void BaseDataProcessing::process(void*, const void*, const void*, const void*, const void*, const TileBlock*, int)
{
}

void BaseDataProcessing::process(void*, const void*, const void*, const void*, const void*, const void*,
                                 const TileBlock*, int)
{
}

} // namespace DataStorage
} // namespace Orbel
