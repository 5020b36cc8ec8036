#pragma once
// The maker's news behind the window's news button: an RSS 2.0 document
// fetched every four hours through the application's network access
// manager, merged into what is already held, and remembered as read per
// interface language in the settings. GUI thread only.

#include "worker/ProductInfo.h"
#include "worker/RefCounted.h"

#include <QByteArray>
#include <QDateTime>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <map>

class QWidget;

namespace Orbel::GUI {

class NewsWidgetsContainer;

// One news item; shared between the container and the list's panels.
struct Notification : public RefCounted<MultiThreadedLocks>
{
  QDateTime date;
  QString title;
  QString description; // rich text
  QString link;
  bool read = false;
};

using NotificationPtr = ptr_t<Notification>;

// Keyed by the publication time in milliseconds since the epoch. A null
// entry is a bare read mark: news known to be read whose text has not been
// fetched since the program started.
using NewsItemMap = std::map<quint64, NotificationPtr>;

// The items of a feed with a valid publication date; of two with the same
// date the later one stays. Anything that is no RSS gives an empty map.
NewsItemMap parseNewsFeed(const QByteArray& feed);

class NewsContainer : public QObject, public RefCounted<MultiThreadedLocks>
{
  Q_OBJECT

public:
  enum eState
  {
    eNoUnread = 0,
    eUnread = 1,
  };
  Q_ENUM(eState)

  // Takes the application's language and its read marks.
  NewsContainer();
  // Saves the read marks of the application's language. Written here so
  // that holders in other units see the whole object being deleted (GCC
  // otherwise warns about deleting through the counted base).
  ~NewsContainer() override { saveState(currentInterfaceLanguage()); }

  void loadState(const QString& language);
  // Only after a merge since the last save; bare read marks are not written.
  void saveState(const QString& language);
  // Merges feedData when it holds anything.
  void mergeFeed();
  // Saves the marks of the old language and loads the application's new one.
  void changeLanguage();

  NewsItemMap items;
  QByteArray feedData;
  QString language;
  bool dirty = false;
  eState state = eNoUnread;

signals:
  void newsChanged();
};

using NewsContainerPtr = ptr_t<NewsContainer>;

class Notifications : public QObject
{
  Q_OBJECT

public:
  static constexpr int kFetchIntervalMs = 4 * 60 * 60 * 1000;
  // Successive redirections followed for one fetch.
  static constexpr int kMaxRedirections = 8;
  // A feed body past this size is dropped unread: a few items take some
  // kilobytes, and the body is held in memory whole.
  static constexpr qint64 kMaxFeedBytes = 4 * 1024 * 1024;

  // The feed's address in the application's current language.
  using FeedAddress = std::function<QString()>;

  // Without an address function the maker's feed (newsFeedUrl) is asked.
  explicit Notifications(FeedAddress address = {});
  ~Notifications() override;

  // The news list, made with the shared container and that parent on the
  // first call; the same list afterwards.
  NewsWidgetsContainer* widgetsContainer(QWidget* parent);

  const NewsContainerPtr& newsContainer() const { return container; }
  QUrl feedUrl() const { return url; }
  // The four-hour clock; its ticks start fetches.
  QTimer* fetchTimer() { return &timer; }
  // The request in flight, or null.
  QNetworkReply* pendingReply() const { return reply; }

signals:
  void stateChanged(Orbel::GUI::NewsContainer::eState state);

public slots:
  void onTimer();
  void onReadyRead();
  void onMetaDataChanged();
  void onFinished();
  void onError(QNetworkReply::NetworkError code);
  void onLanguageChanged();
  void onNewsChanged();

private:
  void fetch(const QUrl& address);
  // Takes the request in flight out of service: aborted, disconnected and
  // deleted from the event loop.
  void dropReply();
  bool canFetch() const;
  QUrl currentFeedUrl() const;

  FeedAddress address;
  QUrl url;
  QNetworkReply* reply = nullptr;
  QTimer timer;
  NewsContainerPtr container;
  QPointer<NewsWidgetsContainer> widgets;
  int redirections = 0;
};

} // namespace Orbel::GUI
