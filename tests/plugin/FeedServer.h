#pragma once
// A local HTTP responder for the news tests.

#include <QByteArray>
#include <QMap>
#include <QObject>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

// Answers GET requests from a table of routes and records the paths asked
// for. Nothing leaves the machine.
class FeedServer : public QObject
{
  Q_OBJECT

public:
  struct Answer
  {
    int status = 200;
    QByteArray body;
    QByteArray location; // a redirection target when not empty
  };

  FeedServer()
  {
    connect(&server, &QTcpServer::newConnection, this, &FeedServer::accept);
    server.listen(QHostAddress::LocalHost);
  }

  bool isListening() const { return server.isListening(); }
  QUrl url(const QString& pathAndQuery) const
  {
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(server.serverPort()).arg(pathAndQuery));
  }

  // Routes by path (the query is not part of it); unknown paths get 404.
  QMap<QString, Answer> routes;
  // Each request's path with its query, in arrival order.
  QStringList requests;

private slots:
  void accept()
  {
    while (QTcpSocket* socket = server.nextPendingConnection()) {
      connect(socket, &QTcpSocket::readyRead, this, [this, socket] { answer(socket); });
      connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
  }

private:
  void answer(QTcpSocket* socket)
  {
    QByteArray& request = pending[socket];
    request += socket->readAll();
    if (!request.contains("\r\n\r\n"))
      return;
    const QList<QByteArray> words = request.left(request.indexOf("\r\n")).split(' ');
    pending.remove(socket);
    const QString target = words.size() > 1 ? QString::fromLatin1(words[1]) : QString();
    requests << target;
    const QString path = QUrl(target).path();
    Answer a;
    if (routes.contains(path))
      a = routes.value(path);
    else
      a.status = 404;
    QByteArray head = "HTTP/1.1 " + QByteArray::number(a.status) + " Status\r\n";
    head += "Content-Type: application/rss+xml\r\n";
    head += "Content-Length: " + QByteArray::number(a.body.size()) + "\r\n";
    if (!a.location.isEmpty())
      head += "Location: " + a.location + "\r\n";
    head += "Connection: close\r\n\r\n";
    socket->write(head + a.body);
    socket->disconnectFromHost();
  }

  QTcpServer server;
  QMap<QTcpSocket*, QByteArray> pending;
};
