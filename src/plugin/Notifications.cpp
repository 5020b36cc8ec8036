#include "plugin/Notifications.h"

#include "plugin/NewsWidgetsContainer.h"
#include "worker/OrbelApplication.h"
#include "worker/ProductInfo.h"
#include "worker/SettingsGroup.h"

#include <QLocale>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QXmlStreamReader>

namespace Orbel::GUI {

namespace {

Q_LOGGING_CATEGORY(lcNews, "lib.news")

const char* const kReadMarksGroup = "Components/Notifications/%1";

bool isContent(const QXmlStreamReader& xml)
{
  // Character data sections count like plain text.
  return xml.tokenType() == QXmlStreamReader::Characters && !xml.text().trimmed().isEmpty();
}

bool stopsReading(QXmlStreamReader::TokenType token, const QXmlStreamReader& xml)
{
  return token == QXmlStreamReader::Invalid || xml.hasError();
}

// Called on a start element: the last text inside it that is not only
// blanks, empty when there is none, null when the input ends first.
QString readElementText(QXmlStreamReader& xml)
{
  QString text(QLatin1String(""));
  int depth = 1;
  while (!xml.atEnd()) {
    const QXmlStreamReader::TokenType token = xml.readNext();
    if (stopsReading(token, xml))
      break;
    if (token == QXmlStreamReader::StartElement)
      ++depth;
    else if (token == QXmlStreamReader::EndElement && --depth == 0)
      return text;
    else if (isContent(xml))
      text = xml.text().toString();
  }
  return QString();
}

// Called on a start element: the local time of its last text that reads as
// an RSS date. Only the day name to the seconds is read; the zone after
// them is ignored.
QDateTime readPubDate(QXmlStreamReader& xml)
{
  static const QLocale english(QLocale::English);
  QDateTime result;
  int depth = 1;
  while (!xml.atEnd()) {
    const QXmlStreamReader::TokenType token = xml.readNext();
    if (stopsReading(token, xml))
      break;
    if (token == QXmlStreamReader::StartElement) {
      ++depth;
    } else if (token == QXmlStreamReader::EndElement) {
      if (--depth == 0)
        break;
    } else if (isContent(xml)) {
      const QString head = xml.text().left(25).toString().simplified();
      const QDateTime parsed = english.toDateTime(head, QStringLiteral("ddd, d MMM yyyy HH:mm:ss"));
      if (parsed.isValid())
        result = parsed;
    }
  }
  return result;
}

// Called on the start element "item".
void readNewsItem(QXmlStreamReader& xml, NewsItemMap& items)
{
  NotificationPtr item(new Notification);
  quint64 key = 0;
  while (!xml.atEnd()) {
    const QXmlStreamReader::TokenType token = xml.readNext();
    if (stopsReading(token, xml))
      return;
    const QStringRef name = xml.qualifiedName();
    if (token == QXmlStreamReader::EndElement && name == QLatin1String("item")) {
      if (key != 0)
        items[key] = item;
      return;
    }
    if (token != QXmlStreamReader::StartElement)
      continue;
    if (name == QLatin1String("title")) {
      item->title = readElementText(xml);
    } else if (name == QLatin1String("description")) {
      item->description = readElementText(xml);
    } else if (name == QLatin1String("link")) {
      item->link = readElementText(xml);
    } else if (name == QLatin1String("pubDate")) {
      const QDateTime date = readPubDate(xml);
      if (date.isValid()) {
        item->date = date;
        key = quint64(date.toMSecsSinceEpoch());
      }
    }
  }
}

SettingsGroupRW* readMarksGroup(const QString& language, std::unique_ptr<SettingsGroupRW>& holder)
{
  OrbelApplication* app = OrbelApplication::instance();
  if (!app)
    return nullptr;
  holder = std::make_unique<SettingsGroupRW>(app->settingsGroup(QString::fromLatin1(kReadMarksGroup).arg(language)));
  return holder.get();
}

} // namespace

NewsItemMap parseNewsFeed(const QByteArray& feed)
{
  NewsItemMap items;
  QXmlStreamReader xml(feed);
  while (!xml.atEnd()) {
    const QXmlStreamReader::TokenType token = xml.readNext();
    if (stopsReading(token, xml))
      break;
    if (token == QXmlStreamReader::StartElement && xml.qualifiedName() == QLatin1String("item"))
      readNewsItem(xml, items);
  }
  return items;
}

NewsContainer::NewsContainer()
{
  loadState(currentInterfaceLanguage());
}

void NewsContainer::loadState(const QString& code)
{
  language = code;
  items.clear();
  std::unique_ptr<SettingsGroupRW> holder;
  const SettingsGroupRW* group = readMarksGroup(code, holder);
  if (!group)
    return;
  for (const QString& k : group->childKeys()) {
    const quint64 key = group->valueAs<quint64>(k, 0);
    if (key != 0)
      items[key] = nullptr;
  }
}

void NewsContainer::saveState(const QString& code)
{
  if (!dirty)
    return;
  dirty = false;
  std::unique_ptr<SettingsGroupRW> holder;
  SettingsGroupRW* group = readMarksGroup(code, holder);
  if (!group)
    return;
  group->remove(QString());
  int n = 0;
  for (const auto& [key, item] : items) {
    if (item && item->read)
      group->setValue(QString::number(++n), QVariant::fromValue<quint64>(key));
  }
}

void NewsContainer::mergeFeed()
{
  if (feedData.isEmpty())
    return;
  dirty = true;
  NewsItemMap fresh = parseNewsFeed(feedData);
  bool changed = false;

  // What the feed no longer carries is forgotten once read; unread news stay.
  for (auto it = items.begin(); it != items.end();) {
    if (fresh.count(it->first) == 0 && (!it->second || it->second->read)) {
      it = items.erase(it);
      changed = true;
    } else {
      ++it;
    }
  }
  for (auto& [key, item] : fresh) {
    const auto held = items.find(key);
    if (held == items.end()) {
      items.emplace(key, item);
      changed = true;
    } else if (!held->second) {
      item->read = true;
      held->second = item;
      changed = true;
    }
  }
  if (changed || state == eUnread)
    emit newsChanged();
}

void NewsContainer::changeLanguage()
{
  saveState(language);
  loadState(currentInterfaceLanguage());
}

Notifications::Notifications(FeedAddress feedAddress)
  : address(std::move(feedAddress))
{
  // By name, so the state also crosses queued connections.
  qRegisterMetaType<NewsContainer::eState>("Orbel::GUI::NewsContainer::eState");
  timer.setSingleShot(false);
  timer.setInterval(kFetchIntervalMs);
  connect(&timer, &QTimer::timeout, this, &Notifications::onTimer);
  timer.start();

  container = new NewsContainer;
  OrbelApplication* app = OrbelApplication::instance();
  if (app)
    connect(app, &OrbelApplication::languageChanged, this, &Notifications::onLanguageChanged);
  connect(container.get(), &NewsContainer::newsChanged, this, &Notifications::onNewsChanged);
  url = currentFeedUrl();

  if (!app)
    return;
  if (app->isNetworkReady())
    QTimer::singleShot(0, this, &Notifications::onTimer);
  else
    connect(app, &OrbelApplication::networkReady, this, &Notifications::onTimer);
}

Notifications::~Notifications()
{
  timer.stop();
  dropReply();
  if (container)
    disconnect(container.get(), nullptr, this, nullptr);
}

NewsWidgetsContainer* Notifications::widgetsContainer(QWidget* parent)
{
  if (!widgets)
    widgets = new NewsWidgetsContainer(container, parent);
  return widgets;
}

QUrl Notifications::currentFeedUrl() const
{
  return QUrl(address ? address() : newsFeedUrl());
}

bool Notifications::canFetch() const
{
  const OrbelApplication* app = OrbelApplication::instance();
  return app && !app->isNoInternet();
}

void Notifications::onTimer()
{
  if (!url.isValid() || !canFetch())
    return;
  redirections = 0;
  fetch(url);
}

void Notifications::dropReply()
{
  QNetworkReply* old = reply;
  reply = nullptr;
  if (!old)
    return;
  // Disconnected first: an abort reports its end at once.
  disconnect(old, nullptr, this, nullptr);
  old->abort();
  old->deleteLater();
}

void Notifications::fetch(const QUrl& target)
{
  dropReply();
  container->feedData.clear();
  OrbelApplication* app = OrbelApplication::instance();
  if (!app)
    return;
  reply = app->networkManager()->get(QNetworkRequest(target));
  connect(reply, &QNetworkReply::readyRead, this, &Notifications::onReadyRead);
  connect(reply, &QNetworkReply::metaDataChanged, this, &Notifications::onMetaDataChanged);
  connect(reply, &QNetworkReply::finished, this, &Notifications::onFinished);
  connect(reply, &QNetworkReply::errorOccurred, this, &Notifications::onError);
}

void Notifications::onReadyRead()
{
  if (!reply)
    return;
  const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  if (status < 200 || status > 299)
    return;
  if (container->feedData.size() + reply->bytesAvailable() > kMaxFeedBytes) {
    // Ends the fetch without news, as a failed request does.
    qCWarning(lcNews) << "News feed larger than" << kMaxFeedBytes << "bytes: dropped";
    container->feedData.clear();
    dropReply();
    return;
  }
  container->feedData.append(reply->readAll());
}

void Notifications::onMetaDataChanged()
{
  if (!reply)
    return;
  const QVariant target = reply->attribute(QNetworkRequest::RedirectionTargetAttribute);
  if (!target.isValid())
    return;
  const QUrl from = reply->url();
  const QUrl to = from.resolved(target.toUrl());
  // Only on to a web address, never from a secure one to a plain one, and
  // not round in circles: anything else ends the fetch without news.
  const bool secure = to.scheme() == QLatin1String("https");
  const bool plainFromPlain = to.scheme() == QLatin1String("http") && from.scheme() == QLatin1String("http");
  if (!to.isValid() || !(secure || plainFromPlain) || redirections >= kMaxRedirections) {
    qCWarning(lcNews).noquote() << "News feed redirection refused:" << to.toString();
    return;
  }
  ++redirections;
  fetch(to);
}

void Notifications::onFinished()
{
  if (!reply)
    return;
  QNetworkReply* done = reply;
  reply = nullptr;
  disconnect(done, nullptr, this, nullptr);
  done->deleteLater();
  container->mergeFeed();
}

void Notifications::onError(QNetworkReply::NetworkError code)
{
  if (!reply)
    return;
  qCDebug(lcNews) << "News feed request failed:" << int(code);
  QNetworkReply* failed = reply;
  reply = nullptr;
  disconnect(failed, nullptr, this, nullptr);
  failed->deleteLater();
}

void Notifications::onLanguageChanged()
{
  url = currentFeedUrl();
  container->changeLanguage();
  const OrbelApplication* app = OrbelApplication::instance();
  if (app && app->isNetworkReady() && !app->isNoInternet())
    QTimer::singleShot(0, this, &Notifications::onTimer);
}

void Notifications::onNewsChanged()
{
  int unread = 0;
  for (const auto& entry : container->items) {
    if (entry.second && !entry.second->read)
      ++unread;
  }
  const NewsContainer::eState now = unread > 0 ? NewsContainer::eUnread : NewsContainer::eNoUnread;
  if (now == container->state)
    return;
  container->state = now;
  emit stateChanged(now);
}

} // namespace Orbel::GUI
