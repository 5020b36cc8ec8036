#include "datastorage/ChannelSet.h"

#include "worker/SettingsGroup.h"

namespace Orbel {
namespace DataStorage {

namespace {
const char* const kChannelNames[] = {
  "(None)", "Gray",    "Red",         "Green",       "Blue",        "Cyan",        "Magenta",
  "Yellow", "Black",   "L",           "A",           "B",           "Indexed",     "Alpha",
  "Mask",   "Selection", "Extra",     "(UserType0)", "(UserType1)", "(UserType2)", "(UserType3)",
  "(UserType4)", "(UserType5)", "(UserType6)", "(UserType7)",
};
static_assert(sizeof(kChannelNames) / sizeof(kChannelNames[0]) == ChannelIds::UserType7 + 1,
              "every named channel id has its name");
} // namespace

QString channelName(ChannelId id)
{
  if (id < 0 || id > ChannelIds::UserType7)
    return QStringLiteral("(wrong channel id)");
  return QString::fromLatin1(kChannelNames[id]);
}

QString channelSetText(ChannelSet set)
{
  QString text;
  bool first = true;
  for (ChannelId id = set.first(); id >= 0; id = set.next(id)) {
    if (first)
      text = channelName(id);
    else
      text += QStringLiteral("|%1").arg(channelName(id));
    first = false;
  }
  return text;
}

void writeChannelSet(ChannelSet set, SettingsGroupRW& group)
{
  group.setValue(QStringLiteral("Set"), channelSetText(set));
}

} // namespace DataStorage
} // namespace Orbel
