#pragma once
// A labelled integer parameter row: caption and spin box above a slider
// with one position per pixel of its track. A linear scale maps values to
// positions, so a range of any width fits the slider. Every change is
// reported at once, except while the slider is dragged: then the report
// waits until the slider has rested for eight ticks of a 32 ms timer. The
// end of an edit is reported separately as finalizedValue.

#include <QString>
#include <QWidget>

#include <memory>

class QHBoxLayout;
class QLabel;
class QVBoxLayout;
class OrbelSpinBox;

namespace Orbel::GUI {
class GeneralSlider;
}

namespace Ui {

class ParamClass
{
public:
  QVBoxLayout* verticalLayout = nullptr;
  QHBoxLayout* horizontalLayout = nullptr;
  QLabel* label = nullptr;
  OrbelSpinBox* spinBox = nullptr;
  Orbel::GUI::GeneralSlider* slider = nullptr;

  void setupUi(QWidget* row);
};

} // namespace Ui

namespace Orbel::GUI {

class Param : public QWidget
{
  Q_OBJECT
  Q_PROPERTY(int value READ value WRITE setValue)
  Q_PROPERTY(int minimum READ minimum WRITE setMinimum)
  Q_PROPERTY(int maximum READ maximum WRITE setMaximum)
  Q_PROPERTY(int singleStep READ singleStep WRITE setSingleStep)
  Q_PROPERTY(QString prefix READ prefix WRITE setPrefix)
  Q_PROPERTY(QString suffix READ suffix WRITE setSuffix)

public:
  // Values to slider positions and back, linearly; halves are rounded away
  // from zero.
  class DrawingScaleBase
  {
  public:
    DrawingScaleBase(int pixels, int count, int offset) : pixels(pixels), count(count), offset(offset) {}
    virtual ~DrawingScaleBase() = default;
    virtual int toSlider(int value) const;
    virtual int fromSlider(int position) const;

    int pixels; // slider positions
    int count;  // values: maximum - minimum + 1
    int offset; // the minimum

  protected:
    // Values per position.
    double ratio() const;
  };

  explicit Param(QWidget* parent = nullptr);
  ~Param() override;

  void setRange(int minimum, int maximum);
  void setText(const QString& caption);

  int value() const;
  int minimum() const;
  void setMinimum(int minimum);
  int maximum() const;
  void setMaximum(int maximum);
  int singleStep() const;
  void setSingleStep(int step);
  QString prefix() const;
  void setPrefix(const QString& text);
  QString suffix() const;
  void setSuffix(const QString& text);

  const DrawingScaleBase& drawingScale() const { return *scale; }
  const Ui::ParamClass& form() const { return *ui; }

signals:
  void valueChanged(int value);
  void finalizedValue(int value);
  void resized();

public slots:
  // Moves box and slider; reports the value when it differs from the one
  // last reported and the row's signals are not blocked.
  void setValue(int value);

protected:
  void resizeEvent(QResizeEvent* event) override;
  void timerEvent(QTimerEvent* event) override;

private slots:
  void OnSliderChanged(int position);
  void OnSliderFinalized(int position);
  void OnSpinBoxChanged(int value);
  void OnSpinBoxFinalized(int value);
  void OnResized();

private:
  void stopReportTimer();

  std::unique_ptr<DrawingScaleBase> scale;
  std::unique_ptr<Ui::ParamClass> ui;
  int reportTimerId = 0;
  int tickCount = 0;
  // Nothing reported yet: the first real value differs.
  int lastReported = -777777;
};

} // namespace Orbel::GUI
