#include "gpu/TextureGrid.h"

namespace Orbel::GPU {

cTextureGrid::cTextureGrid() = default;

cTextureGrid::~cTextureGrid()
{
  ReleaseEntry();
}

} // namespace Orbel::GPU
