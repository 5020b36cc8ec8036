#pragma once
// Helpers of the document model tests.

#include <QPoint>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <memory>
#include <ostream>

namespace Orbel::GPU {
class FastViewport;
class GPUWidget;
} // namespace Orbel::GPU

namespace HalvaneTest {
class ScratchDir;
}

namespace DocumentTest {

// Collects the messages of the "lib.doc" category while it lives ("critical:
// text", ...); other categories go to the handler that was installed before.
class LogCapture
{
public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  QStringList messages() const;

private:
  QtMessageHandler previous_;
};

// A QApplication for the widget tests, created before the first test and
// destroyed after the last.
void ensureApplication();

// Attaches the viewport to a new shown widget whose top-left corner lies at
// the global point, and shows the viewport: only a shown view applies
// itself to its base image.
std::unique_ptr<Orbel::GPU::GPUWidget> showViewport(Orbel::GPU::FastViewport& view, const QPoint& global);

// The worker's application object over a settings store of its own (in a
// fresh folder, with the network warm-up off) while it lives. The shared
// QApplication, if one exists, goes first; ensureApplication makes it again.
class OrbelApplicationScope
{
public:
  OrbelApplicationScope();
  ~OrbelApplicationScope();
  OrbelApplicationScope(const OrbelApplicationScope&) = delete;
  OrbelApplicationScope& operator=(const OrbelApplicationScope&) = delete;

  bool made() const { return m_made; }

private:
  std::unique_ptr<HalvaneTest::ScratchDir> m_scratch;
  QString m_savedUserPath;
  bool m_made = false;
};

} // namespace DocumentTest

inline void PrintTo(const QString& s, std::ostream* os)
{
  *os << '"' << s.toStdString() << '"';
}
