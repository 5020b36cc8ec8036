#pragma once
// An animation of integer values, interpolated in single precision and
// truncated toward zero (the news button's blink).

#include <QVariantAnimation>

namespace Orbel::GUI {

class IntAnimation : public QVariantAnimation
{
  Q_OBJECT

public:
  explicit IntAnimation(QObject* parent = nullptr);

signals:
  void valueChanged(int value);

protected:
  QVariant interpolated(const QVariant& from, const QVariant& to, qreal progress) const override;
  void updateCurrentValue(const QVariant& value) override;
};

} // namespace Orbel::GUI
