// halvane-presets: writes the built-in preset files from their descriptions.
//   halvane-presets SOURCES PRESETS
// reads every SOURCES/NN_Group.json and replaces the *.xml files of each
// PRESETS/NN_Group with the presets it describes, their pictures rendered by
// the engine. tools/make-presets.sh builds and runs it on the repository.

#include "PresetSource.h"

#include <QApplication>
#include <QDir>

#include <cstdio>
#include <cstdlib>

using namespace HalvanePresets;

namespace {

// The engine's progress notes are for the filter's log; the generator's own
// output is the list of files it writes.
void quietMessages(QtMsgType type, const QMessageLogContext&, const QString& message)
{
  if (type == QtCriticalMsg || type == QtFatalMsg)
    std::fprintf(stderr, "%s\n", qPrintable(message));
}

} // namespace

int main(int argc, char** argv)
{
  if (argc != 3) {
    std::fprintf(stderr, "usage: halvane-presets SOURCES PRESETS\n");
    return 2;
  }
  // Pictures need a GUI application, never a display.
  ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  qInstallMessageHandler(quietMessages);
  QApplication app(argc, argv);
  const QString sources = QString::fromLocal8Bit(argv[1]);
  const QString output = QString::fromLocal8Bit(argv[2]);

  QList<SourceGroup> groups;
  QString error;
  if (!ReadGroupSources(sources, &groups, &error)) {
    std::fprintf(stderr, "halvane-presets: %s\n", qPrintable(error));
    return 1;
  }
  int written = 0;
  for (const SourceGroup& group : groups) {
    const QString folder = output + QLatin1Char('/') + group.folder;
    QDir dir(folder);
    if (!dir.mkpath(QStringLiteral("."))) {
      std::fprintf(stderr, "halvane-presets: cannot make %s\n", qPrintable(folder));
      return 1;
    }
    // A renamed or dropped preset leaves no stale file behind.
    for (const QString& stale : dir.entryList({QStringLiteral("*.xml")}, QDir::Files))
      dir.remove(stale);
    for (const SourcePreset& source : group.presets) {
      PresetInfo preset;
      const QString path = folder + QLatin1Char('/') + source.fileName;
      if (!MakePresetRecord(source, &preset)) {
        std::fprintf(stderr, "halvane-presets: the engine failed to render %s\n", qPrintable(path));
        return 1;
      }
      if (!WritePresetFile(path, preset, &error)) {
        std::fprintf(stderr, "halvane-presets: %s", qPrintable(error));
        return 1;
      }
      std::printf("%s\n", qPrintable(path));
      ++written;
    }
  }
  std::printf("%d presets in %d groups\n", written, int(groups.size()));
  return 0;
}
