#pragma once
// The news list of the news pop-up: one panel per news item, newest first.
// Showing it marks every news item read.

#include "plugin/Notifications.h"

#include <QDateTime>
#include <QFrame>
#include <QList>
#include <QString>

class QLabel;
class QScrollArea;
class QUrl;
class QVBoxLayout;

namespace Orbel::GUI {

// The date part in the short format of the interface language.
QString formatNewsDate(const QDateTime& date);

// Hands a link of a news text to the browser: only web addresses are
// opened, since the texts come from the network.
bool openNewsLink(const QUrl& link);

class NewsItem : public QFrame
{
  Q_OBJECT

public:
  NewsItem(const NotificationPtr& notification, QWidget* parent);

  const NotificationPtr& notification() const { return item; }
  QLabel* dateLabel() const { return date; }
  QLabel* titleLabel() const { return title; }
  QLabel* descriptionLabel() const { return description; }

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  NotificationPtr item;
  QLabel* date;
  QLabel* title;
  QLabel* description;
};

class NewsWidgetsContainer : public QWidget
{
  Q_OBJECT

public:
  NewsWidgetsContainer(const NewsContainerPtr& container, QWidget* parent);
  ~NewsWidgetsContainer() override;

  const NewsContainerPtr& newsContainer() const { return news; }
  QWidget* contentWidget() const { return content; }
  QScrollArea* scrollArea() const { return scroll; }
  // The panels shown, top to bottom.
  QList<NewsItem*> panels() const;
  // The line shown until there are news.
  QLabel* emptyStateLabel() const { return emptyLabel; }

public slots:
  void updateView();

protected:
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;

private:
  void retranslateUi();

  NewsContainerPtr news;
  QScrollArea* scroll;
  QWidget* content;
  QVBoxLayout* contentLayout;
  QLabel* emptyLabel;
};

} // namespace Orbel::GUI
