#include "document/snapshot/MetaData.h"

#include "document/core/DocumentLog.h"

#include <QtGlobal>

#include <cstring>

namespace Orbel::Document {

namespace {

bool isPathBlankOrSlash(char c)
{
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r' || c == '/';
}

// A null path, or one made only of blanks and '/', names the root.
bool namesRoot(const char* path)
{
  if (!path)
    return true;
  while (*path && isPathBlankOrSlash(*path))
    ++path;
  return *path == 0;
}

// One component of a normalized path, copied out with a terminating zero.
struct Component
{
  char text[kMetaPathBufferSize];
  // The text after the component's '/', or null when it was the last.
  const char* rest = nullptr;
  // False when the component does not fit the buffer (no section has such a
  // name: names come from normalized paths).
  bool fits = true;
};

void splitComponent(const char* path, Component& out)
{
  const char* slash = std::strchr(path, '/');
  const std::size_t length = slash ? std::size_t(slash - path) : std::strlen(path);
  out.rest = slash ? slash + 1 : nullptr;
  out.fits = length < kMetaPathBufferSize;
  const std::size_t copied = out.fits ? length : 0;
  std::memcpy(out.text, path, copied);
  out.text[copied] = 0;
}

void logInvalidSection(const char* rest)
{
  qCCritical(docLog(), "Invalid section path %s", rest);
}

void logInvalidSubsection(const char* path)
{
  qCCritical(docLog(), "Invalid subsection path: %s", path ? path : "");
}

const char* orEmpty(const char* name)
{
  return name ? name : "";
}

} // namespace

int normalizeMetaPath(const char* path, char (&buffer)[kMetaPathBufferSize])
{
  buffer[0] = 0;
  if (!path)
    return 0;
  while (*path && isPathBlankOrSlash(*path))
    ++path;
  const char* end = path + std::strlen(path);
  while (end > path && isPathBlankOrSlash(end[-1]))
    --end;
  const std::size_t length = std::size_t(end - path);
  if (length >= kMetaPathBufferSize)
    return -1;
  std::memcpy(buffer, path, length);
  buffer[length] = 0;
  return int(length);
}

// ---------------------------------------------------------------------------
// MetaDataSection

MetaDataSection::MetaDataSection()
{
  setObjectName(QStringLiteral("MetaDataSection"));
}

MetaDataSection::MetaDataSection(const QByteArray& path, const QByteArray& name) : m_path(path), m_name(name)
{
  setObjectName(QStringLiteral("MetaDataSection"));
}

MetaDataSection::MetaDataSection(const MetaDataSection& other)
    : Scriptable(other), m_path(other.m_path), m_name(other.m_name), m_values(other.m_values),
      m_subsections(other.m_subsections)
{
}

MetaDataSection::~MetaDataSection()
{
  // Last to first, as they were created in the other order.
  while (!m_subsections.empty())
    m_subsections.pop_back();
}

MetaDataSection* MetaDataSection::Clone() const
{
  return new MetaDataSection(*this);
}

MetaDataSection::Slot& MetaDataSection::NullSlot()
{
  static Slot slot;
  Q_ASSERT_X(!slot, "MetaDataSection::NullSlot", "the null section slot was written into");
  return slot;
}

int MetaDataSection::indexOf(const char* name) const
{
  name = orEmpty(name);
  for (std::size_t i = 0; i < m_values.size(); ++i) {
    if (qstricmp(m_values[i].name.constData(), name) == 0)
      return int(i);
  }
  return -1;
}

int MetaDataSection::subsectionIndex(const char* name) const
{
  for (std::size_t i = 0; i < m_subsections.size(); ++i) {
    if (qstricmp(m_subsections[i]->m_name.constData(), name) == 0)
      return int(i);
  }
  return -1;
}

QVariant MetaDataSection::Value(const char* name) const
{
  const int i = indexOf(name);
  return i < 0 ? QVariant() : m_values[std::size_t(i)].value;
}

bool MetaDataSection::HasValue(const char* name) const
{
  return indexOf(name) >= 0;
}

bool MetaDataSection::SetValue(const char* name, const QVariant& value)
{
  const int i = indexOf(name);
  if (i >= 0) {
    Entry& entry = m_values[std::size_t(i)];
    entry.value = value;
    entry.auxiliary = QVariant();
    return true;
  }
  m_values.push_back({QByteArray(orEmpty(name)), value, QVariant()});
  return false;
}

bool MetaDataSection::RemoveValue(const char* name)
{
  const int i = indexOf(name);
  if (i < 0)
    return false;
  m_values.erase(m_values.begin() + i);
  return true;
}

const MetaDataSection::Slot& MetaDataSection::FindSection(const char* path) const
{
  char normalized[kMetaPathBufferSize];
  const int length = normalizeMetaPath(path, normalized);
  if (length < 0) {
    logInvalidSubsection(path);
    return NullSlot();
  }
  if (length == 0)
    return NullSlot();
  return FindPath(normalized);
}

const MetaDataSection::Slot& MetaDataSection::FindPath(const char* normalizedPath) const
{
  if (!normalizedPath || !*normalizedPath)
    return NullSlot();
  const MetaDataSection* section = this;
  Component component;
  const char* path = normalizedPath;
  for (;;) {
    splitComponent(path, component);
    if (!component.text[0] && component.fits) {
      logInvalidSection(path);
      return NullSlot();
    }
    const int i = component.fits ? section->subsectionIndex(component.text) : -1;
    if (i < 0)
      return NullSlot();
    const Slot& slot = section->m_subsections[std::size_t(i)];
    if (!component.rest)
      return slot;
    section = slot.get();
    path = component.rest;
  }
}

MetaDataSection::Slot& MetaDataSection::FindOrCreatePath(const char* path)
{
  char normalized[kMetaPathBufferSize];
  if (normalizeMetaPath(path, normalized) <= 0) {
    logInvalidSubsection(path);
    return NullSlot();
  }
  MetaDataSection* section = this;
  Component component;
  const char* rest = normalized;
  for (;;) {
    splitComponent(rest, component);
    if (!component.text[0]) {
      logInvalidSection(rest);
      logInvalidSubsection(path);
      return NullSlot();
    }
    const int i = section->subsectionIndex(component.text);
    Slot* slot;
    if (i >= 0) {
      slot = &section->m_subsections[std::size_t(i)];
      DetachShared(*slot);
    } else {
      const QByteArray name(component.text);
      section->m_subsections.emplace_back(new MetaDataSection(section->m_path + '/' + name, name));
      slot = &section->m_subsections.back();
    }
    if (!component.rest)
      return *slot;
    section = slot->get();
    rest = component.rest;
  }
}

bool MetaDataSection::RemovePath(const char* path)
{
  char normalized[kMetaPathBufferSize];
  if (normalizeMetaPath(path, normalized) <= 0) {
    logInvalidSubsection(path);
    return false;
  }
  MetaDataSection* section = this;
  Component component;
  const char* rest = normalized;
  for (;;) {
    splitComponent(rest, component);
    if (!component.text[0]) {
      logInvalidSection(rest);
      return false;
    }
    const int i = section->subsectionIndex(component.text);
    if (i < 0)
      return false;
    if (!component.rest) {
      section->m_subsections.erase(section->m_subsections.begin() + i);
      return true;
    }
    Slot& slot = section->m_subsections[std::size_t(i)];
    DetachShared(slot);
    section = slot.get();
    rest = component.rest;
  }
}

// ---------------------------------------------------------------------------
// MetaData

MetaData::MetaData() : m_root(new MetaDataSection)
{
  setObjectName(QStringLiteral("MetaData"));
}

MetaData::MetaData(const MetaData& other) : Scriptable(other), m_root(other.m_root) {}

MetaData::~MetaData() = default;

MetaData* MetaData::Clone() const
{
  return new MetaData(*this);
}

const MetaDataSection::Slot& MetaData::Section(const char* path) const
{
  if (namesRoot(path))
    return m_root;
  return m_root->FindSection(path);
}

MetaDataSection::Slot& MetaData::SectionForWrite(const char* path)
{
  DetachShared(m_root);
  if (namesRoot(path))
    return m_root;
  return m_root->FindOrCreatePath(path);
}

bool MetaData::RemoveSection(const char* path)
{
  if (namesRoot(path))
    return false;
  DetachShared(m_root);
  return m_root->RemovePath(path);
}

} // namespace Orbel::Document
