#pragma once
// Spin boxes that do not flood their owner while the user types or steps:
// changes of the focused inner box are held back until it has been quiet
// for eight ticks of a 32 ms timer, changes made while it has no focus
// (by code or another widget) go out at once, and finalizedValue reports
// the value once editing is finished.
//
// Code outside finds them by their class names "OrbelSpinBox" and
// "OrbelSpinBoxDbl", so both live in the global namespace.

#include <QDoubleSpinBox>
#include <QPointer>
#include <QSpinBox>
#include <QWidget>

class QEvent;
class QResizeEvent;
class QTimerEvent;

// The shared body of both wrappers. It has no meta-object of its own: the
// derived classes declare the three pure virtual functions as their signals.
template <class Box, class T>
class tOrbelSpinBox : public QWidget
{
public:
  explicit tOrbelSpinBox(QWidget* parent = nullptr);
  ~tOrbelSpinBox() override;

  // Sets the inner box without reporting the value back; a value the box
  // clamps to its range is reported as the clamped value.
  void setValue(T v);

  virtual void valueChanged(T v) = 0;
  virtual void finalizedValue(T v) = 0;
  virtual void showPopup() = 0;

  // The inner box: owners set ranges, decimals and steps on it and read its value.
  Box* spinBox() const { return box.data(); }

  // A press on the down arrow then asks for a popup (showPopup) instead of stepping.
  void setPopupMode(bool on) { popupMode = on; }
  bool isPopupMode() const { return popupMode; }

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void timerEvent(QTimerEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

  QPointer<Box> box;
  bool keyboardTracking = true;
  // Named apart from QWidget::hasFocus(), which a member "hasFocus" would hide.
  bool boxHasFocus = false;
  bool popupMode = false;
  int timerId = 0;
  int tickCount = 0;
  // -777777: nothing sent yet.
  T lastEmitted = T(-777777);
  T lastFinalized = T(-777777);

private:
  void onBoxValueChanged(T v);
  void onBoxEditingFinished();
  void stopTimer();
};

extern template class tOrbelSpinBox<QSpinBox, int>;
extern template class tOrbelSpinBox<QDoubleSpinBox, double>;

class OrbelSpinBox : public tOrbelSpinBox<QSpinBox, int>
{
  Q_OBJECT
  Q_PROPERTY(QString suffix READ suffix WRITE setSuffix)
  Q_PROPERTY(QString prefix READ prefix WRITE setPrefix)
  Q_PROPERTY(QString cleanText READ cleanText)
  Q_PROPERTY(int minimum READ minimum WRITE setMinimum)
  Q_PROPERTY(int maximum READ maximum WRITE setMaximum)
  Q_PROPERTY(int singleStep READ singleStep WRITE setSingleStep)
  Q_PROPERTY(int value READ value WRITE setValue)
  Q_PROPERTY(int displayIntegerBase READ displayIntegerBase WRITE setDisplayIntegerBase)
  Q_PROPERTY(QAbstractSpinBox::ButtonSymbols buttonSymbols READ buttonSymbols WRITE setButtonSymbols)
  Q_PROPERTY(Qt::Alignment alignment READ alignment WRITE setAlignment)

public:
  explicit OrbelSpinBox(QWidget* parent = nullptr);

  QString suffix() const;
  void setSuffix(const QString& text);
  QString prefix() const;
  void setPrefix(const QString& text);
  QString cleanText() const;
  int minimum() const;
  void setMinimum(int v);
  int maximum() const;
  void setMaximum(int v);
  int singleStep() const;
  void setSingleStep(int v);
  int value() const;
  int displayIntegerBase() const;
  void setDisplayIntegerBase(int base);
  QAbstractSpinBox::ButtonSymbols buttonSymbols() const;
  void setButtonSymbols(QAbstractSpinBox::ButtonSymbols symbols);
  Qt::Alignment alignment() const;
  void setAlignment(Qt::Alignment flags);

signals:
  void valueChanged(int v) override;
  void finalizedValue(int v) override;
  void showPopup() override;

public slots:
  void setValue(int v);
};

class OrbelSpinBoxDbl : public tOrbelSpinBox<QDoubleSpinBox, double>
{
  Q_OBJECT
  Q_PROPERTY(QString prefix READ prefix WRITE setPrefix)
  Q_PROPERTY(QString suffix READ suffix WRITE setSuffix)
  Q_PROPERTY(QString cleanText READ cleanText)
  Q_PROPERTY(int decimals READ decimals WRITE setDecimals)
  Q_PROPERTY(double minimum READ minimum WRITE setMinimum)
  Q_PROPERTY(double maximum READ maximum WRITE setMaximum)
  Q_PROPERTY(double singleStep READ singleStep WRITE setSingleStep)
  Q_PROPERTY(double value READ value WRITE setValue)
  Q_PROPERTY(QAbstractSpinBox::ButtonSymbols buttonSymbols READ buttonSymbols WRITE setButtonSymbols)

public:
  explicit OrbelSpinBoxDbl(QWidget* parent = nullptr);

  QString prefix() const;
  void setPrefix(const QString& text);
  QString suffix() const;
  void setSuffix(const QString& text);
  QString cleanText() const;
  int decimals() const;
  void setDecimals(int n);
  double minimum() const;
  void setMinimum(double v);
  double maximum() const;
  void setMaximum(double v);
  double singleStep() const;
  void setSingleStep(double v);
  double value() const;
  QAbstractSpinBox::ButtonSymbols buttonSymbols() const;
  void setButtonSymbols(QAbstractSpinBox::ButtonSymbols symbols);

signals:
  void valueChanged(double v) override;
  void finalizedValue(double v) override;
  void showPopup() override;

public slots:
  void setValue(double v);
};
