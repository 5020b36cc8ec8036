#pragma once
// Rectangles as text, so that a failed comparison shows both lists.

#include "worker/RectList.h"

#include <sstream>
#include <string>
#include <vector>

inline std::string describe(const std::vector<Orbel::RectList::Rect>& rects)
{
  std::ostringstream s;
  for (const Orbel::RectList::Rect& r : rects)
    s << "(" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ") ";
  return s.str();
}
