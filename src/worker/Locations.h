#pragma once
// Where files of each kind live. Nothing in the program builds a folder path
// on its own: readers search a kind's folders in order (the user's own first,
// then the shared one, then the installed one), writers take the first one.

#include <QString>

#include <vector>

namespace Orbel {

class Locations
{
public:
  // The numbers are stored and compared by callers; 5 is not used.
  enum Kind : unsigned {
    InstalledData = 0,
    UserData = 1,
    CommonData = 2,
    CommonDoc = 3,
    Log = 4,
    Binaries = 6,
    Help = 7,
    Config = 8,
    NN = 9,
    Cache = 10,
    Textures = 11,
    Presets = 12,
    UserPresets = 13,
    OrbelPresets = 14,
    FramePacks = 15,
    OrbelActions = 16,
    UserActions = 17,
    Plugins = 18,
  };
  static constexpr unsigned LastKind = Plugins;

  Locations() = delete;

  // The kind's name as messages show it; empty for a number without a kind.
  static QString kindName(Kind kind);

  // The kind's folders, most specific first. Nothing is created or tested.
  // Throws std::runtime_error for a kind above LastKind.
  static std::vector<QString> dirs(Kind kind);
  // The first folder of the kind, created when missing. Throws
  // std::logic_error for the read-only kinds (InstalledData, Binaries).
  static QString writable(Kind kind);
  // The file in the first folder of the kind that holds it; empty when none does.
  static QString file(Kind kind, const QString& fileName);
  // Like file(), but where the file would be in the first folder when no folder holds it.
  static QString filePath(Kind kind, const QString& fileName);

  static QString firstExisting(const std::vector<QString>& folders, const QString& fileName);
  static QString join(const QString& folder, const QString& name);
  // Creates the folder with all missing parents; failure shows when the caller writes.
  static QString ensureExists(const QString& path);

  // <dir of the executable>/../share/halvane, or HALVANE_RESOURCES_DIR when
  // set (a build tree keeps its resources elsewhere). Fixed for the process.
  static QString bundleResources();
  // $XDG_DATA_HOME/ORBEL/Halvane (~/.local/share/... by default).
  static QString userAppSupport();
  // <install prefix>/share/halvane.
  static QString commonAppSupport();
  // $XDG_STATE_HOME/ORBEL/Logs (~/.local/state/... by default).
  static QString userLogs();
  // Folders shared by every user of the machine.
  static QString commonLogs();      // /var/log/ORBEL
  static QString sharedDocuments(); // /var/tmp/ORBEL
  static QString sharedRoot();      // /var/tmp
};

// HOME; else the home of the user's password entry; else empty. Fixed for the process.
QString homeFolder();

} // namespace Orbel
