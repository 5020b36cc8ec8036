#include "plugin/NewsWidgetsContainer.h"

#include "plugin/NewsText.h"
#include "style/ModernStyle.h"
#include "style/StyleElements.h"
#include "style/StyleScale.h"
#include "worker/OrbelApplication.h"
#include "worker/ProductInfo.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QLocale>
#include <QLoggingCategory>
#include <QPainter>
#include <QScrollArea>
#include <QSpacerItem>
#include <QStyleOptionFrame>
#include <QUrl>
#include <QVBoxLayout>

namespace Orbel::GUI {

namespace {

Q_LOGGING_CATEGORY(lcNewsList, "lib.news")

QLocale::Language localeLanguage(const QString& code)
{
  static const struct
  {
    const char* code;
    QLocale::Language language;
  } kLanguages[] = {
      {"ru", QLocale::Russian}, {"de", QLocale::German},   {"fr", QLocale::French},
      {"it", QLocale::Italian}, {"es", QLocale::Spanish},  {"en", QLocale::English},
      {"jp", QLocale::Japanese}, {"cn", QLocale::Chinese}, {"pt", QLocale::Portuguese},
  };
  for (const auto& l : kLanguages) {
    if (code == QLatin1String(l.code))
      return l.language;
  }
  return QLocale::English;
}

double interfaceScale()
{
  const double s = Style::scale();
  return s > 0 ? s : Style::autoScale();
}

QLabel* newsLabel(QWidget* parent, bool bold, int pixelSize, bool links)
{
  auto* label = new QLabel(parent);
  label->setTextFormat(Qt::RichText);
  label->setWordWrap(true);
  QFont font(QStringLiteral("Arial"));
  font.setBold(bold);
  font.setPixelSize(pixelSize);
  label->setFont(font);
  if (links) {
    label->setOpenExternalLinks(false);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse |
                                   Qt::LinksAccessibleByKeyboard);
    QObject::connect(label, &QLabel::linkActivated, label, [](const QString& link) { openNewsLink(QUrl(link)); });
  }
  return label;
}

void useLinkColour(QLabel* label)
{
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, palette.color(QPalette::Link));
  label->setPalette(palette);
}

} // namespace

QString formatNewsDate(const QDateTime& date)
{
  return QLocale(localeLanguage(currentInterfaceLanguage())).toString(date.date(), QLocale::ShortFormat);
}

bool openNewsLink(const QUrl& link)
{
  const QString scheme = link.scheme().toLower();
  if (!link.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
    qCWarning(lcNewsList).noquote() << "News link not opened:" << link.toString();
    return false;
  }
  openUrl(link.toString());
  return true;
}

NewsItem::NewsItem(const NotificationPtr& notification, QWidget* parent)
  : QFrame(parent)
  , item(notification)
{
  setFrameShape(QFrame::NoFrame);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(14, 14, 14, 14);
  layout->setSpacing(2);

  const double scale = interfaceScale();
  const int large = int(15 * scale);
  const int small = int(13 * scale);
  date = newsLabel(this, true, large, false);
  title = newsLabel(this, true, large, true);
  description = newsLabel(this, false, small, true);
  date->setAlignment(Qt::AlignCenter);
  title->setAlignment(Qt::AlignCenter);
  useLinkColour(date);
  useLinkColour(title);

  if (item->date.isValid())
    date->setText(formatNewsDate(item->date));
  else
    date->hide();
  // The texts come from the network: their formatting is kept, nothing in
  // them is loaded (see newsRichText).
  const QString titleText = newsRichText(item->title, kMaxNewsTitleChars);
  if (item->link.isEmpty()) {
    title->setText(titleText);
  } else {
    // The address only fills the attribute, so its quotes and brackets are
    // escaped.
    title->setText(QStringLiteral("<a href=\"%1\">%2</a>")
                       .arg(item->link.left(kMaxNewsTitleChars).toHtmlEscaped(), titleText));
  }
  description->setText(newsRichText(item->description, kMaxNewsDescriptionChars));

  layout->addWidget(date);
  layout->addWidget(title);
  layout->addWidget(description);
  layout->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
}

void NewsItem::paintEvent(QPaintEvent* event)
{
  {
    QPainter painter(this);
    QStyleOptionFrame option;
    option.initFrom(this);
    style()->drawPrimitive(QStyle::PrimitiveElement(Style::PE_NewsItemPanel), &option, &painter, this);
  }
  QFrame::paintEvent(event);
}

NewsWidgetsContainer::NewsWidgetsContainer(const NewsContainerPtr& container, QWidget* parent)
  : QWidget(parent)
  , news(container)
  , scroll(new QScrollArea(this))
  , content(new QWidget)
  , contentLayout(new QVBoxLayout(content))
  , emptyLabel(new QLabel(content))
{
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 1);
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  layout->addWidget(scroll);
  contentLayout->setContentsMargins(6, 6, 6, 6);
  contentLayout->setSpacing(12);
  setContentsMargins(0, 0, 2, 2);

  // Until the first news arrive (no network, no internet wanted, an empty
  // feed) the list says so instead of showing a blank area.
  emptyLabel->setObjectName(QStringLiteral("newsEmptyLabel"));
  emptyLabel->setAlignment(Qt::AlignCenter);
  emptyLabel->setWordWrap(true);
  emptyLabel->setTextFormat(Qt::PlainText);
  contentLayout->addWidget(emptyLabel);
  contentLayout->addStretch(1);
  scroll->setWidget(content);
  retranslateUi();

  if (OrbelApplication* app = OrbelApplication::instance())
    connect(app, &OrbelApplication::styleChanged, this, &NewsWidgetsContainer::updateView);
  if (news)
    connect(news.get(), &NewsContainer::newsChanged, this, &NewsWidgetsContainer::updateView);
}

NewsWidgetsContainer::~NewsWidgetsContainer() = default;

void NewsWidgetsContainer::retranslateUi()
{
  emptyLabel->setText(tr("No news"));
}

void NewsWidgetsContainer::changeEvent(QEvent* event)
{
  if (event->type() == QEvent::LanguageChange)
    retranslateUi();
  QWidget::changeEvent(event);
}

QList<NewsItem*> NewsWidgetsContainer::panels() const
{
  QList<NewsItem*> list;
  for (int i = 0; i < contentLayout->count(); ++i) {
    if (auto* panel = qobject_cast<NewsItem*>(contentLayout->itemAt(i)->widget()))
      list << panel;
  }
  return list;
}

void NewsWidgetsContainer::showEvent(QShowEvent* event)
{
  QWidget::showEvent(event);
  updateView();
}

void NewsWidgetsContainer::updateView()
{
  if (!news)
    return;
  if (isVisible()) {
    bool marked = false;
    for (auto& entry : news->items) {
      if (entry.second && !entry.second->read) {
        entry.second->read = true;
        marked = true;
      }
    }
    // The signal brings us back here with everything read.
    if (marked) {
      emit news->newsChanged();
      return;
    }
  }

  QList<NotificationPtr> shown;
  for (const auto& entry : news->items) {
    if (entry.second)
      shown << entry.second;
  }
  if (shown.isEmpty())
    return;

  while (QLayoutItem* old = contentLayout->takeAt(0)) {
    if (QWidget* w = old->widget()) {
      w->hide();
      if (w != emptyLabel)
        w->deleteLater();
    }
    delete old;
  }
  for (int i = shown.size() - 1; i >= 0; --i)
    contentLayout->addWidget(new NewsItem(shown.at(i), content));

  if (Style::isModernStyle()) {
    QPalette palette = content->palette();
    const QColor base = palette.color(QPalette::Base);
    palette.setColor(QPalette::All, QPalette::Window, base);
    content->setPalette(palette);
  }
}

} // namespace Orbel::GUI
