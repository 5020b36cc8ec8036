#include "filters/halvane/window/ListViewDelegate.h"

#include "filters/halvane/presets/PresetItemRoles.h"
#include "style/StyleIcons.h"
#include "style/StyleScale.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QApplication>
#include <QHelpEvent>
#include <QBrush>
#include <QColor>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <QStyle>
#include <QToolTip>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

double interfaceScale()
{
  const double s = Orbel::Style::scale();
  return s == 0.0 ? Orbel::Style::autoScale() : s;
}

// Halves go up, as qRound.
int nearest(double x)
{
  return qRound(x);
}

constexpr QSize kIconLimit(128, 128);

QIcon::Mode iconMode(const QStyleOptionViewItem& option)
{
  if (!(option.state & QStyle::State_Enabled))
    return QIcon::Disabled;
  return (option.state & QStyle::State_MouseOver) ? QIcon::Active : QIcon::Normal;
}

// A selected row is filled with the selection: a group row always, any
// other where the view shows its selection across the row.
bool selectionFilled(const QStyleOptionViewItem& opt, bool group)
{
  return (opt.state & QStyle::State_Selected) && (group || opt.showDecorationSelected);
}

bool isEditable(const QModelIndex& index)
{
  return index.flags() & Qt::ItemIsEditable;
}

} // namespace

ListViewDelegate::ListViewDelegate(QObject* parent)
    : QItemDelegate(parent),
      visibleIcon(Orbel::Style::iconByPrefix(QStringLiteral("components/layers_visible"), QSize(-1, -1))),
      folderIcon(Orbel::Style::iconByPrefix(QStringLiteral("halvane/view/group"), QSize(-1, -1))),
      lockIcon(Orbel::Style::iconByPrefix(QStringLiteral("components/layers_lock_all"), QSize(-1, -1)))
{
}

ListViewDelegate::~ListViewDelegate()
{
  qWarning("~ListViewDelegate( %d ) exec\n", listKind);
}

bool ListViewDelegate::isGroup(const QModelIndex& index) const
{
  return listKind == 2 && index.data(Orbel::Document::Filters::PresetItemKindRole).toInt() == 1;
}

QPixmap ListViewDelegate::rowPixmap(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
  if (isGroup(index)) {
    const QIcon::State state = (option.state & QStyle::State_Open) ? QIcon::On : QIcon::Off;
    return folderIcon.pixmap(option.decorationSize, iconMode(option), state);
  }
  const QSize size = option.decorationSize;
  if (!size.isValid() || size.isEmpty())
    return QPixmap();
  const QVariant value = index.data(Qt::DecorationRole);
  switch (value.userType()) {
  case QMetaType::QPixmap: {
    // A saved preset's picture is far larger than a row: the layout sizes
    // the picture's place by the pixmap, so it must fit the decoration.
    const QPixmap pixmap = qvariant_cast<QPixmap>(value);
    if (pixmap.width() > size.width() || pixmap.height() > size.height())
      return pixmap.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return pixmap;
  }
  case QMetaType::QColor: {
    QPixmap filled(size);
    filled.fill(qvariant_cast<QColor>(value));
    return filled;
  }
  case QMetaType::QIcon:
    return qvariant_cast<QIcon>(value).pixmap(size, QIcon::Normal, QIcon::Off);
  default:
    return QPixmap();
  }
}

QSize ListViewDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
  if (listKind != 2)
    return QItemDelegate::sizeHint(option, index);
  const double s = interfaceScale();
  const int width = option.rect.width();
  const int h = rect(option, index, Qt::DisplayRole).height();
  if (isGroup(index)) {
    const int glyph = folderIcon.actualSize(kIconLimit).height();
    return QSize(width, std::max({h + 4, nearest(20 * s), glyph}) + 4 + 1);
  }
  switch (drawMode) {
  case kTextOnly:
    return QSize(width, h + 8 + 1);
  case kSmallIcons:
    return QSize(width, nearest(50 * s) + 1);
  case kLargeIcons:
    return QSize(width, h + nearest(100 * s) + 4 + 1);
  default:
    return QSize(width, h + 1);
  }
}

void ListViewDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
  // The drag image shows the row half transparent.
  if (painter->device() && painter->device()->devType() == QInternal::Pixmap)
    painter->setOpacity(0.5);
  painter->save();
  if (hasClipping())
    painter->setClipRect(option.rect);

  const double s = interfaceScale();
  const bool group = isGroup(index);
  QStyleOptionViewItem opt = setOptions(index, option);
  QStyleOptionViewItem textOpt = opt;
  if (listKind == 2) {
    opt.rect.setBottom(opt.rect.bottom() - 1);
    if (!group) {
      if (drawMode == kTextOnly)
        opt.decorationSize = QSize(0, 0);
      else if (drawMode == kSmallIcons)
        opt.decorationSize = QSize(nearest(50 * s), nearest(50 * s));
      else if (drawMode == kLargeIcons)
        opt.decorationSize = QSize(opt.rect.width(), opt.rect.width());
    }
  }
  // The delegate fills the selection itself; the text goes on it in the
  // selection's own text colour, which reads on it in either theme.
  textOpt.state &= ~QStyle::State_Selected;
  if (selectionFilled(opt, group))
    for (const QPalette::ColorGroup cg : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
      textOpt.palette.setColor(cg, QPalette::Text, opt.palette.color(cg, QPalette::HighlightedText));
  if (group) {
    textOpt.font.setBold(true);
    textOpt.font.setWeight(75);
    textOpt.fontMetrics = QFontMetrics(textOpt.font);
  }

  const QPixmap pixmap = rowPixmap(opt, index);
  QRect decorationRect = pixmap.isNull() ? QRect() : QRect(0, 0, pixmap.width(), pixmap.height());
  QRect displayRect = rect(opt, index, Qt::DisplayRole);
  const QString text = index.data(Qt::DisplayRole).toString();
  const QString countText =
      group ? QStringLiteral("(%1)").arg(index.model() ? index.model()->rowCount(index) : 0) : QString();
  QRect checkRect = rect(opt, index, Qt::CheckStateRole);
  const int checkState = checkRect.isValid() ? index.data(Qt::CheckStateRole).toInt() : 0;

  const bool largePicture = listKind == 2 && !group && drawMode == kLargeIcons;
  if (largePicture) {
    decorationRect = QRect(QPoint(opt.rect.left(), opt.rect.top()),
                           QPoint(opt.rect.right(), opt.rect.top() + nearest(100 * s) - 1));
    const int height = displayRect.height();
    displayRect = QRect(QPoint(opt.rect.left(), opt.rect.bottom() - height + 1), QPoint(opt.rect.right(), opt.rect.bottom()));
  } else {
    doLayout(opt, &checkRect, &decorationRect, &displayRect, false);
  }

  if (listKind == 2) {
    if (group)
      displayRect.setRight(displayRect.right() - (textOpt.fontMetrics.horizontalAdvance(countText) + 2));
    else if (drawMode == kTextOnly || drawMode == kLargeIcons)
      displayRect.setLeft(displayRect.left() + 4);
    if (group || drawMode == kLargeIcons)
      displayRect.translate(0, -2);
    if (!isEditable(index))
      displayRect.setRight(displayRect.right() + 5 - markerPixmap.width());
  }

  // drawDisplay elides within its text margins.
  const QWidget* widget = opt.widget;
  const QStyle* style = widget ? widget->style() : QApplication::style();
  const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
  noteCutName(index, textOpt.fontMetrics.horizontalAdvance(text) > displayRect.width() - 2 * margin);

  paintBackground(painter, opt, index);
  drawCheck(painter, opt, checkRect, Qt::CheckState(checkState));
  drawDecoration(painter, opt, decorationRect, pixmap);
  drawDisplay(painter, textOpt, displayRect, text);

  if (group) {
    displayRect.setRight(displayRect.right() - 6);
    drawDisplay(painter, textOpt,
                QRect(QPoint(displayRect.right(), displayRect.top()), QPoint(option.rect.right() - 1, displayRect.bottom())),
                countText);
  }

  if (largePicture && (opt.state & QStyle::State_Selected) && opt.showDecorationSelected) {
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(QBrush(Qt::white), 3, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter->drawRect(decorationRect.adjusted(1, 1, -2, -2));
    painter->setPen(QPen(QBrush(QColor(85, 85, 85)), 1));
    painter->drawRect(decorationRect.adjusted(3, 3, -4, -4));
  }

  if (!group) {
    const QPalette::ColorGroup cg = option.palette.currentColorGroup();
    painter->setPen(QPen(QBrush(option.palette.color(cg, QPalette::Mid)), 1, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin));
    painter->drawLine(option.rect.left(), option.rect.bottom(), option.rect.right(), option.rect.bottom());
  }
  painter->restore();
}

void ListViewDelegate::paintBackground(QPainter* painter, const QStyleOptionViewItem& opt,
                                       const QModelIndex& index) const
{
  const QRect& r = opt.rect;
  const bool selected = opt.state & QStyle::State_Selected;
  if (isGroup(index)) {
    const QPen pen = painter->pen();
    // A disabled list's group row takes the disabled colours, as its text
    // does: on the active shade the dimmed text would not read.
    // A selected group row is filled as a selected preset row is: the
    // shade above the window grey did not stand out from its neighbours.
    const QPalette::ColorGroup cg = (opt.state & QStyle::State_Enabled) ? QPalette::Active : QPalette::Disabled;
    painter->fillRect(QRect(QPoint(r.left() + 1, r.top() + 1), QPoint(r.right() - 1, r.bottom() - 3)),
                      opt.palette.color(cg, selected ? QPalette::Highlight : QPalette::Window));
    painter->setPen(opt.palette.color(QPalette::Light));
    painter->drawLine(r.left(), r.bottom(), r.left(), r.top());
    painter->drawLine(r.left(), r.top(), r.right(), r.top());
    painter->drawLine(r.left(), r.bottom() - 2, r.right(), r.bottom() - 2);
    painter->setPen(opt.palette.color(QPalette::Dark));
    painter->drawLine(r.right(), r.bottom(), r.right(), r.top());
    painter->drawLine(r.left(), r.bottom(), r.right(), r.bottom());
    painter->setPen(pen);
  } else {
    if (selectionFilled(opt, false)) {
      QPalette::ColorGroup cg = QPalette::Disabled;
      if (opt.state & QStyle::State_Enabled)
        cg = (opt.state & QStyle::State_Active) ? QPalette::Active : QPalette::Inactive;
      painter->fillRect(r, opt.palette.brush(cg, QPalette::Highlight));
    } else {
      const QVariant background = index.data(Qt::BackgroundRole);
      if (background.canConvert<QBrush>()) {
        const QPointF origin = painter->brushOrigin();
        painter->setBrushOrigin(r.topLeft());
        painter->fillRect(r, qvariant_cast<QBrush>(background));
        painter->setBrushOrigin(origin);
      }
    }
    if (listKind == 2 && drawMode == kLargeIcons)
      painter->fillRect(QRect(QPoint(r.left(), r.top()), QPoint(r.right(), r.top() + nearest(100 * interfaceScale()) - 1)),
                        Qt::black);
  }
  if (listKind == 2 && !isEditable(index) && !markerPixmap.isNull()) {
    const int h = markerPixmap.height();
    int top = r.top() + (r.bottom() - r.top() - h + 1) / 2;
    if (!isGroup(index) && drawMode == kLargeIcons)
      top = r.bottom() + nearest(3 * interfaceScale() - 0.1) - h;
    painter->drawPixmap(r.right() - markerPixmap.width(), top, markerPixmap);
  }
}

void ListViewDelegate::drawCheck(QPainter* painter, const QStyleOptionViewItem& option, const QRect& rect,
                                 Qt::CheckState state) const
{
  if (!rect.isValid())
    return;
  QRect paintRect = rect;
  if (!visibleIcon.isNull()) {
    const QSize size = visibleIcon.actualSize(kIconLimit);
    paintRect = QRect(rect.left() - nearest((size.width() - rect.width()) / 2.0) - 2,
                      rect.top() - nearest((size.height() - rect.height()) / 2.0), size.width(), size.height());
  }
  visibleIcon.paint(painter, paintRect, Qt::AlignCenter, iconMode(option), state == Qt::Checked ? QIcon::On : QIcon::Off);
}

void ListViewDelegate::drawDecoration(QPainter* painter, const QStyleOptionViewItem&, const QRect& rect,
                                      const QPixmap& pixmap) const
{
  if (pixmap.isNull() || pixmap.width() <= 0)
    return;
  painter->save();
  // Within the row's own clip: a row never paints over its neighbours.
  painter->setClipRect(rect, Qt::IntersectClip);
  // The whole width, the aspect kept, centred vertically.
  const int a = nearest(double(rect.width()) / pixmap.width() * pixmap.height());
  painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
  painter->drawPixmap(QRect(rect.left(), rect.top() + (rect.height() - a) / 2, rect.width(), a), pixmap);
  painter->restore();
}

bool ListViewDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                                   const QModelIndex& index)
{
  const QEvent::Type type = event->type();
  if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease)
    return QItemDelegate::editorEvent(event, model, option, index);
  const QPoint pos = static_cast<QMouseEvent*>(event)->pos();
  const Qt::ItemFlags flags = index.flags();
  constexpr Qt::ItemFlags checkable = Qt::ItemIsEditable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled;

  if (listKind == 1 && (flags & checkable) == checkable) {
    QRect checkRect = doCheck(option, option.rect, Qt::Checked);
    QRect empty;
    doLayout(option, &checkRect, &empty, &empty, false);
    const QSize size = visibleIcon.actualSize(kIconLimit);
    const QRect hit(checkRect.left(), checkRect.top() - (size.height() - checkRect.height()) / 2, size.width(),
                    size.height());
    if (hit.contains(pos)) {
      if (type == QEvent::MouseButtonRelease && model) {
        const bool checked = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
        model->setData(index, checked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
      }
      return true;
    }
  } else if (isGroup(index)) {
    const QRect hit(QPoint(option.rect.left() + 3, option.rect.top() + 1), folderIcon.actualSize(kIconLimit));
    if (hit.contains(pos)) {
      if (type == QEvent::MouseButtonPress)
        emit expandClicked(index);
      return true;
    }
  }
  return QItemDelegate::editorEvent(event, model, option, index);
}

void ListViewDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                            const QModelIndex& index) const
{
  if (!editor)
    return;
  const bool group = isGroup(index);
  if (listKind != 2 || (drawMode == kSmallIcons && !group)) {
    QItemDelegate::updateEditorGeometry(editor, option, index);
    return;
  }
  QStyleOptionViewItem opt = option;
  opt.rect.setBottom(opt.rect.bottom() - 1);
  QRect r = rect(opt, index, Qt::DisplayRole);
  if (!group && drawMode == kLargeIcons) {
    editor->setGeometry(QRect(QPoint(opt.rect.left() + 4, r.top() + opt.rect.bottom() - r.bottom() - 2),
                              QPoint(opt.rect.right(), opt.rect.bottom() - 2)));
    return;
  }
  if (!group && drawMode == kTextOnly)
    r.setLeft(r.left() + 4);
  QRect check;
  const QPixmap glyph = group ? rowPixmap(opt, index) : QPixmap();
  QRect decoration = glyph.isNull() ? QRect() : QRect(0, 0, glyph.width(), glyph.height());
  doLayout(opt, &check, &decoration, &r, false);
  if (group) {
    r.setTop(r.top() + 1);
    r.setRight(r.right() - 1);
    r.setBottom(r.bottom() - 2);
  }
  editor->setGeometry(r);
}

void ListViewDelegate::noteCutName(const QModelIndex& index, bool cut) const
{
  const QAbstractItemModel* model = index.model();
  if (model != watchedModel) {
    if (watchedModel)
      disconnect(watchedModel, nullptr, this, nullptr);
    cutNames.clear();
    watchedModel = model;
    if (model) {
      const auto forget = [this] { forgetRemovedRows(); };
      connect(model, &QAbstractItemModel::rowsRemoved, this, forget);
      connect(model, &QAbstractItemModel::columnsRemoved, this, forget);
      connect(model, &QAbstractItemModel::modelReset, this, forget);
    }
  }
  cutNames.insert(index, cut);
}

void ListViewDelegate::forgetRemovedRows() const
{
  for (auto it = cutNames.begin(); it != cutNames.end();)
    it = it.key().isValid() ? std::next(it) : cutNames.erase(it);
}

bool ListViewDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                                 const QModelIndex& index)
{
  if (event && event->type() == QEvent::ToolTip && index.isValid() && cutNames.value(index, false)) {
    const QString name = index.data(Qt::DisplayRole).toString();
    const QString own = index.data(Qt::ToolTipRole).toString();
    QToolTip::showText(event->globalPos(), own.isEmpty() || own.contains(name) ? (own.isEmpty() ? name : own)
                                                                               : name + QLatin1Char('\n') + own,
                       view, option.rect);
    return true;
  }
  return QItemDelegate::helpEvent(event, view, option, index);
}
