#pragma once
// Records the Qt messages sent while it lives (one at a time, single thread).

#include <QList>
#include <QString>
#include <QtGlobal>

namespace CmmTest {

struct CapturedMessage
{
  QtMsgType type;
  QString category;
  QString text;
};

class MessageCapture
{
public:
  MessageCapture();
  ~MessageCapture();
  MessageCapture(const MessageCapture&) = delete;
  MessageCapture& operator=(const MessageCapture&) = delete;

  const QList<CapturedMessage>& messages() const { return m_messages; }
  // Whether a message of this type and category had exactly this text.
  bool contains(QtMsgType type, const QString& category, const QString& text) const;

private:
  static void handler(QtMsgType type, const QMessageLogContext& context, const QString& text);

  QList<CapturedMessage> m_messages;
  QtMessageHandler m_previous;
};

} // namespace CmmTest
