#include "gui/TabBar.h"

#include "style/ModernStyle.h"
#include "style/StyleScale.h"

#include <QEvent>
#include <QStyle>
#include <QStyleOptionTab>
#include <QVariantAnimation>

#include <algorithm>

namespace Orbel::GUI {

namespace {

bool isTriangular(QTabBar::Shape shape)
{
  return int(shape) >= 4 && int(shape) <= 7;
}

bool isVerticalShape(QTabBar::Shape shape)
{
  switch (shape) {
  case QTabBar::RoundedWest:
  case QTabBar::RoundedEast:
  case QTabBar::TriangularWest:
  case QTabBar::TriangularEast:
    return true;
  default:
    return false;
  }
}

// The text as an elided tab shows it at its shortest.
QString shortestText(const QString& text, Qt::TextElideMode mode)
{
  if (text.size() <= 3)
    return text;
  const QString dots = QStringLiteral("...");
  switch (mode) {
  case Qt::ElideRight:
    return text.left(2) + dots;
  case Qt::ElideMiddle:
    return text.left(1) + dots + text.right(1);
  case Qt::ElideLeft:
    return dots + text.right(2);
  default:
    return text;
  }
}

} // namespace

TabBar::TabBar(QWidget* parent) : QTabBar(parent)
{
  setMovable(true);
  const int s = style()->pixelMetric(QStyle::PM_TabBarIconSize, nullptr, this);
  setIconSize(QSize(s, s));
  const Shape current = shape();
  if (Style::isModernStyle()) {
    if (isTriangular(current))
      setShape(Shape(int(current) - 4));
  } else if (!isTriangular(current)) {
    setShape(Shape(int(current) + 4));
  }
  connect(this, &QTabBar::tabMoved, this, &TabBar::onTabMoved);
  connect(this, &QTabBar::currentChanged, this, &TabBar::onCurrentChanged, Qt::QueuedConnection);
}

TabBar::~TabBar()
{
  blinkAnimation = nullptr;
  tabRecords.clear();
}

void TabBar::setUsesContextMenuButton(bool on)
{
  contextMenuButton = on;
}

Movie* TabBar::tabMovie(int index) const
{
  return index >= 0 && index < int(tabRecords.size()) ? tabRecords[size_t(index)].movie.data() : nullptr;
}

void TabBar::setTabMovie(int index, Movie* movie)
{
  if (index < 0 || index >= int(tabRecords.size()))
    return;
  if (Movie* old = tabRecords[size_t(index)].movie)
    disconnect(old, &QMovie::frameChanged, this, &TabBar::onNextAnimationFrame);
  tabRecords[size_t(index)].movie = movie;
  if (movie)
    connect(movie, &QMovie::frameChanged, this, &TabBar::onNextAnimationFrame, Qt::UniqueConnection);
}

void TabBar::startBlink(int index, QVariantAnimation* animation)
{
  On_BlickColorFinished();
  if (!animation)
    return;
  blinkTab = index;
  blinkAnimation = animation;
  connect(animation, &QVariantAnimation::valueChanged, this,
          [this](const QVariant& value) { On_BlickColorChanged(value.value<QColor>()); });
  connect(animation, &QAbstractAnimation::finished, this, &TabBar::On_BlickColorFinished);
}

bool TabBar::event(QEvent* e)
{
  if (e->type() == QEvent::StyleChange) {
    // The shape chosen at construction stays; only the icon size follows.
    const int s = style()->pixelMetric(QStyle::PM_TabBarIconSize, nullptr, this);
    setIconSize(QSize(s, s));
  }
  return QTabBar::event(e);
}

void TabBar::paintEvent(QPaintEvent* e)
{
  QTabBar::paintEvent(e);
}

void TabBar::showEvent(QShowEvent* e)
{
  QTabBar::showEvent(e);
}

void TabBar::onCurrentChanged(int)
{
  // The current tab may be measured in a bolder font: lay the tabs out
  // again.
  QTabBar::resizeEvent(nullptr);
}

QSize TabBar::tabSizeHint(int index) const
{
  return tabSizeHint(index, tabText(index), tabIcon(index));
}

QSize TabBar::minimumTabSizeHint(int index) const
{
  if (index == currentIndex())
    return tabSizeHint(index);
  return tabSizeHint(index, shortestText(tabText(index), elideMode()), tabIcon(index));
}

QSize TabBar::tabSizeHint(int index, const QString& text, const QIcon& icon) const
{
  QStyleOptionTab option;
  initStyleOption(&option, index);
  option.text = text;
  const int iw = icon.isNull() ? 0 : option.iconSize.width();
  const int ih = option.iconSize.height();
  const int hframe = style()->pixelMetric(QStyle::PM_TabBarTabHSpace, &option, this);
  const int vframe = style()->pixelMetric(QStyle::PM_TabBarTabVSpace, &option, this);

  QFont f = font();
  if (Style::isModernStyle() || (isTriangular(shape()) && index == currentIndex()))
    f.setWeight(75);
  const QFontMetrics fm(f);
  option.fontMetrics = fm;

  const bool vertical = isVerticalShape(shape());
  const auto length = [vertical](const QSize& s) { return vertical ? s.height() : s.width(); };
  const int pad = int(4 * Style::scale());
  int left = pad;
  int right = pad;
  if (option.leftButtonSize.width() > 0 && option.leftButtonSize.height() > 0)
    left = length(option.leftButtonSize) + 2 * pad;
  if (option.rightButtonSize.width() > 0 && option.rightButtonSize.height() > 0)
    right = length(option.rightButtonSize) + 2 * pad;
  if (!option.icon.isNull())
    left += pad + (vertical ? ih : iw);

  int cross = fm.height() + vframe;
  if (!option.icon.isNull())
    cross = std::max(cross, ih);
  const int t = fm.size(Qt::TextShowMnemonic, text).width();
  const int along = std::max(left, hframe / 2) + std::max(right, hframe / 2) + t;

  QSize size;
  if (vertical)
    size = QSize(std::max(cross, std::max(option.leftButtonSize.width(), option.rightButtonSize.width())), along);
  else
    size = QSize(along, std::max(cross, std::max(option.leftButtonSize.height(), option.rightButtonSize.height())));
  return style()->sizeFromContents(QStyle::CT_TabBarTab, &option, size, this);
}

void TabBar::tabLayoutChange()
{
  QTabBar::tabLayoutChange();
  // A tab cut to the bar's width says its whole text when pointed at.
  for (int i = 0; i < count(); ++i) {
    const QSize shown = tabRect(i).size(), whole = tabSizeHint(i);
    const bool cut = isVerticalShape(shape()) ? shown.height() < whole.height() : shown.width() < whole.width();
    const QString tip = cut ? tabText(i) : QString();
    if (tabToolTip(i) != tip)
      setTabToolTip(i, tip);
  }
}

void TabBar::tabInserted(int index)
{
  QTabBar::tabInserted(index);
  if (index >= 0 && index <= int(tabRecords.size()))
    tabRecords.insert(tabRecords.begin() + index, TabRecord());
  else
    tabRecords.push_back(TabRecord());
}

void TabBar::tabRemoved(int index)
{
  On_BlickColorFinished();
  QTabBar::tabRemoved(index);
  if (index >= 0 && index < int(tabRecords.size()))
    tabRecords.erase(tabRecords.begin() + index);
}

void TabBar::onTabMoved(int from, int to)
{
  if (from == to)
    return;
  const int n = int(tabRecords.size());
  if (from >= 0 && from < n && to >= 0 && to < n) {
    TabRecord record = tabRecords[size_t(from)];
    tabRecords.erase(tabRecords.begin() + from);
    tabRecords.insert(tabRecords.begin() + to, record);
  }
  if (blinkTab == from)
    blinkTab = to;
  else if (blinkTab == to)
    blinkTab = from;
}

void TabBar::_q_closeTab()
{
  QObject* button = sender();
  for (int i = 0; i < count(); ++i)
    if (button && tabButton(i, QTabBar::RightSide) == button) {
      emit tabCloseRequested(i);
      return;
    }
}

void TabBar::onNextAnimationFrame()
{
  auto* movie = qobject_cast<Movie*>(sender());
  if (!movie)
    return;
  const QIcon icon(movie->currentPixmap());
  if (icon.isNull())
    return;
  for (int i = 0; i < int(tabRecords.size()) && i < count(); ++i)
    if (tabRecords[size_t(i)].movie == movie)
      setTabIcon(i, icon);
}

void TabBar::On_BlickColorChanged(QColor color)
{
  if (!isVisible())
    return;
  if (currentIndex() == blinkTab) {
    setProperty("ActiveTabColor", color);
    update(tabRect(blinkTab));
  } else {
    setProperty("ActiveTabColor", QVariant());
  }
}

void TabBar::On_BlickColorFinished()
{
  if (!blinkAnimation)
    return;
  if (blinkTab != -1) {
    setProperty("ActiveTabColor", QVariant());
    blinkTab = -1;
  }
  QObject* animation = blinkAnimation;
  disconnect(animation, nullptr, this, nullptr);
  animation->deleteLater();
  blinkAnimation = nullptr;
  if (sender() != animation)
    update();
}

} // namespace Orbel::GUI
