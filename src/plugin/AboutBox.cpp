#include "plugin/AboutBox.h"

#include "platform/SystemInfo.h"
#include "worker/ProductInfo.h"

#include <QMessageBox>
#include <QString>

#include <cstdio>

void Orbel::Plugin::showAboutBox(QWidget* parent)
{
  const QString text = Orbel::productTitle() + QLatin1Char(' ') + Orbel::productFullVersion();
  if (!Orbel::Platform::hasInteractiveDisplay()) {
    std::fprintf(stderr, "About: %s\n", text.toUtf8().constData());
    return;
  }
  QMessageBox::about(parent, Orbel::productTitle(), text);
}
