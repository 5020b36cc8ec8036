#pragma once
// An angle parameter row: caption, unit, angle dial and a wrapping spin box
// kept in step. valueChanged reports finished dial drags and every spin-box
// change, never a value set by code. A wheel over the spin box steps it by
// 5 (Shift) or 10 (Control) degrees per notch instead of Qt's own steps.

#include <QFrame>
#include <QString>

class QHBoxLayout;
class QLabel;
class QSpacerItem;
class QSpinBox;

namespace Orbel::GUI {
class OrbelAngle;
}

namespace Ui {

class OrbelAngleParamClass
{
public:
  QHBoxLayout* horizontalLayout = nullptr;
  QHBoxLayout* horizontalLayout_2 = nullptr;
  QLabel* labelAngle = nullptr;
  QLabel* label = nullptr;
  QSpacerItem* horizontalSpacer = nullptr;
  Orbel::GUI::OrbelAngle* orbelAngle = nullptr;
  QSpacerItem* horizontalSpacer_2 = nullptr;
  QSpinBox* spinBox = nullptr;

  void setupUi(QFrame* row);
};

} // namespace Ui

class OrbelAngleParam : public QFrame
{
  Q_OBJECT
  Q_PROPERTY(QString text READ text WRITE setText)

public:
  explicit OrbelAngleParam(QWidget* parent = nullptr);
  ~OrbelAngleParam() override;

  QString text() const;
  // An empty caption also empties the unit label.
  void setText(const QString& caption);
  void setInverted(bool on);

  const Ui::OrbelAngleParamClass& form() const { return ui; }

signals:
  void valueChanged(int angle);

public slots:
  // Moves dial and spin box without reporting.
  void setValue(int angle);

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
  void my_valueChanged(int angle);
  void my_shiftChanged(int angle);

private:
  Ui::OrbelAngleParamClass ui;
};
