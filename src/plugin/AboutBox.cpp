#include "plugin/AboutBox.h"

#include "platform/SystemInfo.h"
#include "worker/ProductInfo.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QString>

#include <cstdio>

void Orbel::Plugin::showAboutBox(QWidget* parent)
{
  const QString text = QCoreApplication::translate("AboutBox", "%1 %2 plugin (64bit)")
                           .arg(Orbel::productTitle(), Orbel::productBuild());
  if (!Orbel::Platform::hasInteractiveDisplay()) {
    std::fprintf(stderr, "About: %s\n", text.toUtf8().constData());
    return;
  }
  QMessageBox::about(parent, Orbel::productTitle(), text);
}
