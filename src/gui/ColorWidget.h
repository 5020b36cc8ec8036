#pragma once
// A colour swatch: shows one colour value converted for its screen, can be
// empty, opens the colour dialog, is cleared by the right mouse button and
// takes colours dropped on it. What the left button does is its click mode:
//   0  the release opens the dialog;
//   1  a press reports the colour, a double click opens the dialog;
//   2  a press reports the colour, no dialog.

#include "datastorage/ColorExchange.h"
#include "gui/IColorExchanger.h"
#include "gui/SwatchFrame.h"

#include <QColor>
#include <QWidget>

namespace Orbel::GUI {

class ColorWidget : public QWidget, public IColorExchanger
{
  Q_OBJECT
  Q_INTERFACES(Orbel::GUI::IColorExchanger)

public:
  static constexpr const char* kMimeType = "application/orbel-color-drag&drop";

  // Runs a colour dialog for the colour with the widget as parent; the
  // dialog answers through the parent's onColorSelected. Replaceable.
  using DialogFunction = void (*)(const DataStorage::ColorExchange& color, QWidget* parent, const QString& title);
  static DialogFunction& dialogFunction();
  // The default: DefaultColorDialog, modal.
  static void runDefaultDialog(const DataStorage::ColorExchange& color, QWidget* parent, const QString& title);

  explicit ColorWidget(QWidget* parent = nullptr);

  // A colour frame of alpha 0 draws no frame.
  void setFrameStyle(const SwatchFrame& frame);
  const SwatchFrame& frameStyle() const { return m_frame; }
  // Empties the swatch; the colour value stays.
  void clear();
  bool isEmpty() const { return m_displayColor.alpha() == 0; }

  bool GetColor(int x, int y, DataStorage::ColorExchange& color) override;
  const DataStorage::ColorExchange& color() const { return m_color; }
  // Opaque: the colour as shown on this widget's screen.
  QColor displayColor() const { return m_displayColor; }

  void setClearable(bool on) { m_clearable = on; }
  bool isClearable() const { return m_clearable; }
  // Sent with changed(int); negative sends nothing.
  void setId(int id) { m_id = id; }
  int id() const { return m_id; }
  void setClickMode(int mode) { m_clickMode = mode; }
  int clickMode() const { return m_clickMode; }

signals:
  void colorSelected(Orbel::DataStorage::ColorExchange color);
  void colorChanged(Orbel::DataStorage::ColorExchange color);
  void colorDropped();
  void colorHoverEnter(Orbel::DataStorage::ColorExchange color);
  void colorHoverLeave();
  void changed(int id);

public slots:
  // A colour that differs only in alpha fills an empty swatch but changes
  // nothing in a filled one.
  void setColor(Orbel::DataStorage::ColorExchange c);

private slots:
  void callColorDlg();
  // The dialog's answer; transparent means nothing was chosen.
  void onColorSelected(Orbel::DataStorage::ColorExchange c);

protected:
  bool event(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void enterEvent(QEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

private:
  QColor shownColor(const DataStorage::ColorExchange& c) const;
  void openDialogLater();
  bool ownDisabled() const { return testAttribute(Qt::WA_Disabled); }

  QColor m_displayColor{0, 0, 0, 0};
  DataStorage::ColorExchange m_color;
  bool m_clearable = true;
  SwatchFrame m_frame;
  int m_id = -1;
  int m_clickMode = 1;
};

} // namespace Orbel::GUI
