#include "gui/IntAnimation.h"

namespace Orbel::GUI {

IntAnimation::IntAnimation(QObject* parent) : QVariantAnimation(parent) {}

QVariant IntAnimation::interpolated(const QVariant& from, const QVariant& to, qreal progress) const
{
  const int a = from.toInt();
  const int b = to.toInt();
  return int(float(b - a) * float(progress) + float(a));
}

void IntAnimation::updateCurrentValue(const QVariant& value)
{
  emit valueChanged(value.toInt());
}

} // namespace Orbel::GUI
