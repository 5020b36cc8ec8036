#pragma once
// The metadata tree of a document snapshot: sections addressed by paths such
// as "/STD", each holding named values and further sections. Snapshots share
// the tree; a write copies only the sections on its path, one level each, so
// two snapshots that still share a section hold the same pointer to it.
//
// Lookups hand out a reference to the slot that holds a section pointer (the
// tree's root field or an element of a parent's subsection list). A miss
// hands out one process-wide slot that holds null: test the pointer, never
// store into it. A slot reference stays valid until its list changes.
//
// Names compare without regard to case (Latin-1 folding); the first match
// from the front wins, and a name keeps the spelling it was created with.

#include "document/core/Scriptable.h"

#include <QByteArray>
#include <QVariant>

#include <cstddef>
#include <vector>

namespace Orbel::Document {

// Paths are normalized in fixed buffers of this size (terminating zero
// included); a longer normalized path is refused as a bad path.
constexpr std::size_t kMetaPathBufferSize = 4096;

// Drops leading and trailing blanks (space, \t, \n, \v, \f, \r) and '/'
// (blanks and runs of '/' inside stay) and writes the rest with a
// terminating zero into the buffer. Returns its length: 0 for a null path or
// one made only of blanks and '/', -1 (and an empty buffer) when it would not
// fit.
int normalizeMetaPath(const char* path, char (&buffer)[kMetaPathBufferSize]);

class MetaDataSection : public Scriptable
{
  Q_OBJECT

public:
  struct Entry
  {
    QByteArray name; // as first written
    QVariant value;
    // Invalid when the entry is created and each time its value is replaced.
    QVariant auxiliary;
  };
  using Slot = ptr_t<MetaDataSection>;

  // The root: empty path and name.
  MetaDataSection();
  MetaDataSection(const QByteArray& path, const QByteArray& name);
  // One level: the values are copied, the subsections shared.
  MetaDataSection(const MetaDataSection& other);
  MetaDataSection& operator=(const MetaDataSection&) = delete;
  ~MetaDataSection() override;

  MetaDataSection* Clone() const override;

  // The slot that always holds null.
  static Slot& NullSlot();

  // A copy of the value, or an invalid variant.
  QVariant Value(const char* name) const;
  bool HasValue(const char* name) const;
  // Replaces the value of an existing entry (its name and place stay, its
  // auxiliary variant is reset) and gives true; else appends a new entry
  // and gives false.
  bool SetValue(const char* name, const QVariant& value);
  // Removes the entry, keeping the others in order; true when there was one.
  bool RemoveValue(const char* name);

  const QByteArray& Path() const { return m_path; }
  const QByteArray& Name() const { return m_name; }
  const std::vector<Entry>& Values() const { return m_values; }
  const std::vector<Slot>& Subsections() const { return m_subsections; }
  bool IsEmpty() const { return m_values.empty() && m_subsections.empty(); }

  // Read access below this section: the slot of the section at the path
  // (normalized first), or the null slot for an empty path or a miss.
  const Slot& FindSection(const char* path) const;
  // The same on a path normalized already.
  const Slot& FindPath(const char* normalizedPath) const;
  // Write access below this section, which must not be shared: every section
  // on the path is detached when found and created when missing, the target
  // included. A bad path gives the null slot; sections created before the
  // bad component stay.
  Slot& FindOrCreatePath(const char* path);
  // Removes the section at the path (detaching the sections above it);
  // false when there is none or the path is bad.
  bool RemovePath(const char* path);

private:
  int indexOf(const char* name) const;
  int subsectionIndex(const char* name) const;

  QByteArray m_path;
  QByteArray m_name;
  std::vector<Entry> m_values;
  std::vector<Slot> m_subsections;
};

class MetaData : public Scriptable
{
  Q_OBJECT

public:
  MetaData();
  // Shares the root section.
  MetaData(const MetaData& other);
  MetaData& operator=(const MetaData&) = delete;
  ~MetaData() override;

  MetaData* Clone() const override;

  // Read access: a null path, or one made only of blanks and '/', gives the
  // root's slot; else the section's slot or the null slot. Copies nothing.
  const MetaDataSection::Slot& Section(const char* path) const;
  // Write access: detaches the root, then gives the root's slot (for the
  // paths above) or finds or creates the section, unsharing every section
  // on the way.
  MetaDataSection::Slot& SectionForWrite(const char* path);
  // False for the root's paths; else detaches the root and removes the
  // section.
  bool RemoveSection(const char* path);

private:
  MetaDataSection::Slot m_root;
};

} // namespace Orbel::Document
