#include "MessageCapture.h"

namespace CmmTest {

namespace {
QList<CapturedMessage>* g_messages = nullptr;
} // namespace

MessageCapture::MessageCapture()
{
  g_messages = &m_messages;
  m_previous = qInstallMessageHandler(&MessageCapture::handler);
}

MessageCapture::~MessageCapture()
{
  qInstallMessageHandler(m_previous);
  g_messages = nullptr;
}

bool MessageCapture::contains(QtMsgType type, const QString& category, const QString& text) const
{
  for (const CapturedMessage& m : m_messages) {
    if (m.type == type && m.category == category && m.text == text)
      return true;
  }
  return false;
}

void MessageCapture::handler(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
  if (g_messages)
    g_messages->append({type, QString::fromLatin1(context.category ? context.category : ""), text});
}

} // namespace CmmTest
