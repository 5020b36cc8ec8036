#pragma once
// A tool button showing a colour swatch; it opens the colour dialog to
// change it. A fully transparent colour can be allowed (a right click or an
// Alt+left click sets it), and a dashed frame can march around the swatch
// while the owner waits for a colour picked elsewhere. The style paints the
// swatch from ColorButtonStyleOption as control element CE_CustomBase + 3.
//
// Found by its class name "colorButton", so it lives in the global
// namespace under that name.

#include "datastorage/ColorExchange.h"
#include "style/WidgetStyleOptions.h"

#include <QColor>
#include <QPen>
#include <QPixmap>
#include <QStyleOptionToolButton>
#include <QTimer>
#include <QToolButton>

class colorButton : public QToolButton
{
  Q_OBJECT

public:
  static constexpr int kSwatchElement = QStyle::CE_CustomBase + 3;

  explicit colorButton(QWidget* parent = nullptr);
  ~colorButton() override;

  QColor color() const { return colour; }
  // Emits valueChanged with the colour's rgba() unless the signals are
  // blocked; the same colour again does nothing.
  void setColor(const QColor& c);

  void setAllowTransparent(bool on) { transparentAllowed = on; }
  bool allowTransparent() const { return transparentAllowed; }
  void setAnimated(bool on);
  bool isAnimated() const { return animated; }
  // 0: a click opens the dialog; 1: a double click; other values: never.
  void setDialogMode(int mode);
  int dialogMode() const { return m_dialogMode; }

  // The colour as the swatch shows it, converted into the screen's profile.
  QColor displayedColor() const { return displayColor; }
  int animationPhase() const { return phase; }
  void initStyleOption(ColorButtonStyleOption* option) const;

signals:
  void valueChanged(int rgba);
  void mouseDblClickEvent();

public slots:
  void showDialog();
  // The colour's bytes; its alpha only when transparency is allowed.
  void setColor(int rgba);
  void updateAnimate();

private slots:
  // The colour chosen in the dialog; transparent black means none was.
  void onColorSelected(Orbel::DataStorage::ColorExchange c);

protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

private:
  QColor toDisplayColor(const QColor& c) const;

  QColor colour;
  // What the swatch shows: kept from the last colour with some alpha.
  QColor displayColor;
  bool transparentAllowed = false;
  bool animated = false;
  int m_dialogMode = -1;
  QPixmap checker;
  int phase = 0;
  QTimer animTimer;
  QPen framePen;
};
