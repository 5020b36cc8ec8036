#pragma once
// The abstract base of the program's own styles. It carries no meta-object,
// so code that asks whether a style is one of ours uses dynamic_cast.

#include <QCommonStyle>

namespace Orbel::Style {

class BaseStyle : public QCommonStyle
{
public:
  // 0 for the skinned family, 1 for the modern family.
  virtual int styleKind() const = 0;
};

} // namespace Orbel::Style
