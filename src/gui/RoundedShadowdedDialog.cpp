#include "gui/RoundedShadowdedDialog.h"

#include "style/DialogFlags.h"
#include "style/ExtendedPalette.h"
#include "style/ModernStyle.h"
#include "style/StyleIcons.h"
#include "style/StyleScale.h"
#include "worker/ProductInfo.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSignalMapper>
#include <QToolButton>
#include <QVBoxLayout>

namespace Orbel::GUI {

namespace {

QRect availableArea()
{
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry() : QRect();
}

} // namespace

RoundedShadowdedDialog::RoundedShadowdedDialog(QWidget* parent, int buttons)
  : QDialog(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint),
    pressPos(0, 0), buttons(buttons), savedGeometry(0, 0, -1, -1)
{
  setAutoFillBackground(false);
  setAttribute(Qt::WA_Hover);
  setAttribute(Qt::WA_TranslucentBackground);
  setContentsMargins(3, 3, 20, 20); // room for the shadow

  outerLayout = new QVBoxLayout(this);
  outerLayout->setContentsMargins(0, 25, 0, 0); // the title bar
  content = new QWidget(this);
  content->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  outerLayout->addWidget(content);

  auto makeButton = [this](const char* icon) {
    auto* button = new QToolButton(this);
    Style::setButtonIcon(button, QString::fromLatin1(icon), QStringLiteral("None"), QSize(15, 15));
    return button;
  };
  if (buttons & MinimizeButton) {
    minimizeButton = makeButton("skin/top-icon-minw");
    connect(minimizeButton, SIGNAL(clicked()), this, SLOT(minimizeWindow()));
  }
  if (buttons & MaximizeButton) {
    maximizeButton = makeButton("skin/top-icon-maxw");
    connect(maximizeButton, SIGNAL(clicked()), this, SLOT(maximizeWindow()));
  }
  if (buttons & CloseButton) {
    closeButton = makeButton("skin/top-icon-closew");
    connect(closeButton, SIGNAL(clicked()), this, SLOT(close()));
  }
}

void RoundedShadowdedDialog::setContentLayout(QLayout* layout)
{
  content->setLayout(layout);
}

void RoundedShadowdedDialog::minimizeWindow()
{
  if (minimized) {
    minimized = false;
    if (savedHeight > 0) {
      setMinimumHeight(savedHeight);
      setMaximumHeight(availableArea().height());
    }
  } else {
    savedHeight = height();
    minimized = true;
    const int folded = int(48 * Style::scale());
    setMinimumHeight(folded);
    setMaximumHeight(folded);
  }
}

void RoundedShadowdedDialog::maximizeWindow()
{
  const QRect area = availableArea();
  if (!maximized) {
    maximized = true;
    savedGeometry = QRect(0, 0, width(), height());
    // The shadow margins fall outside the screen.
    const QRect spread = area.adjusted(3, 3, 20, 20);
    // The height limit first: an unfolded dialog is limited to the
    // available height, which would cut the spread geometry short.
    setMaximumHeight(spread.height());
    setGeometry(spread);
    setMinimumHeight(savedGeometry.height());
  } else {
    maximized = false;
    if (!savedGeometry.isEmpty()) {
      resize(savedGeometry.size());
      QRect placed(QPoint(0, 0), savedGeometry.size());
      placed.moveCenter(area.center());
      move(placed.topLeft());
      setMinimumHeight(savedGeometry.height());
      setMaximumHeight(area.height());
    }
  }
}

void RoundedShadowdedDialog::mousePressEvent(QMouseEvent* event)
{
  if (event->button() == Qt::LeftButton) {
    pressPos = event->localPos().toPoint();
    setCursor(Qt::OpenHandCursor);
  }
  QDialog::mousePressEvent(event);
}

void RoundedShadowdedDialog::mouseReleaseEvent(QMouseEvent* event)
{
  if (event->button() == Qt::LeftButton)
    setCursor(Qt::ArrowCursor);
  QDialog::mouseReleaseEvent(event);
}

void RoundedShadowdedDialog::mouseMoveEvent(QMouseEvent* event)
{
  if (event->buttons() != Qt::NoButton)
    move(pos() + event->localPos().toPoint() - pressPos);
  QDialog::mouseMoveEvent(event);
}

void RoundedShadowdedDialog::paintEvent(QPaintEvent*)
{
  const QRect cr = contentsRect();
  const double sc = Style::scale();
  QPainter painter(this);
  drawRoundedShadow(&painter, cr, 8, 6, 0.3);

  const QColor frame = Style::extendedColor(46, QColor());
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setPen(QPen(frame, 1.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
  painter.setBrush(Style::extendedColor(64, QColor()));
  painter.drawRoundedRect(QRectF(cr.left() + 0.5, cr.top() + 0.5, cr.width(), cr.height()), 6, 6);

  painter.setRenderHint(QPainter::Antialiasing, false);
  QFont font = QApplication::font();
  font.setWeight(75);
  painter.setFont(font);
  painter.setPen(Style::extendedColor(47, QColor()));
  const QFontMetrics metrics(font);
  const int titleHeight = int(25 * sc);
  painter.drawText(QPoint(cr.left() + int(12 * sc),
                          cr.top() + metrics.ascent() + (titleHeight - metrics.height()) / 2 + 1),
                   windowTitle());
  font.setWeight(50);
  painter.setFont(font);

  if (!minimized) {
    painter.setPen(frame);
    const int y = cr.top() + titleHeight - 1;
    painter.drawLine(cr.left(), y, cr.right(), y);
  }
}

void RoundedShadowdedDialog::resizeEvent(QResizeEvent* event)
{
  if (minimized && maximized)
    return;
  QDialog::resizeEvent(event);
  content->setGeometry(outerLayout->contentsRect());
  const double sc = Style::scale();
  const QRect cr = contentsRect();
  const int side = int(15 * sc);
  const int top = cr.top() + int(6 * sc);
  auto place = [&](QToolButton* button, int k) {
    if (button)
      button->setGeometry(cr.right() - int(k * sc) + 1, top, side, side);
  };
  place(minimizeButton, 69);
  place(maximizeButton, 46);
  place(closeButton, 23);
}

namespace {

// Gives the question's texts their own context, where the catalogue tools
// file them too.
struct QuitDialog
{
  Q_DECLARE_TR_FUNCTIONS(QuitDialog)
};

} // namespace

QMessageBox::StandardButton showQuitDialog(QWidget* parent, const QString& documentName)
{
  QDialog* dialog = nullptr;
  RoundedShadowdedDialog* skinned = nullptr;
  if (Style::isModernStyle())
    dialog = skinned = new RoundedShadowdedDialog(parent, RoundedShadowdedDialog::CloseButton);
  else
    dialog = new QDialog(parent, Style::dialogWindowFlags());
  dialog->setWindowTitle(QuitDialog::tr("Attention"));

  const bool plugin = productKind() == 1;
  const QString yesText = plugin ? QuitDialog::tr("&Apply") : QuitDialog::tr("&Save");
  const QString noText = plugin ? QuitDialog::tr("&Don't apply") : QuitDialog::tr("&Don't save");
  QString message;
  if (documentName.isEmpty())
    message = plugin ? QuitDialog::tr("Do you want to apply the changes?")
                     : QuitDialog::tr("Do you want to save the changes?");
  else
    message = (plugin ? QuitDialog::tr("Do you want to apply the changes to %1?")
                      : QuitDialog::tr("Do you want to save the changes to %1?"))
                  .arg(documentName);

  auto* label = new QLabel(message);
  auto* noButton = new QPushButton(noText);
  auto* cancelButton = new QPushButton(QuitDialog::tr("Cancel"));
  auto* yesButton = new QPushButton(yesText);
  auto* row = new QHBoxLayout;
  row->addWidget(noButton);
  row->addSpacing(20);
  row->addStretch();
  row->addWidget(cancelButton);
  row->addWidget(yesButton);
  auto* layout = new QVBoxLayout;
  layout->setSpacing(9);
  layout->addWidget(label);
  layout->addLayout(row);
  if (skinned)
    skinned->setContentLayout(layout);
  else
    dialog->setLayout(layout);

  yesButton->setFocus(Qt::OtherFocusReason);
  yesButton->setDefault(true);

  auto* mapper = new QSignalMapper(dialog);
  mapper->setMapping(noButton, int(QMessageBox::Discard));
  mapper->setMapping(yesButton, int(QMessageBox::Save));
  mapper->setMapping(cancelButton, int(QMessageBox::Cancel));
  for (QPushButton* b : {noButton, yesButton, cancelButton})
    QObject::connect(b, SIGNAL(clicked()), mapper, SLOT(map()));
  QObject::connect(mapper, &QSignalMapper::mappedInt, dialog, &QDialog::done);

  QPointer<QDialog> guard(dialog);
  const int result = dialog->exec();
  delete guard.data(); // the parent may have taken it down meanwhile
  return result == 0 ? QMessageBox::Cancel : QMessageBox::StandardButton(result);
}

} // namespace Orbel::GUI
