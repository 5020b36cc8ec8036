#pragma once
// The program's own data on the clipboard. It names the work space it came
// from; a work space that goes away clears that name, so the data never
// points at a destroyed work space.

#include <QMimeData>

namespace Orbel::Document {

class WorkSpace;

class ClipboardMimeData : public QMimeData
{
  Q_OBJECT

public:
  explicit ClipboardMimeData(WorkSpace* owner = nullptr);
  ~ClipboardMimeData() override;

  WorkSpace* Owner() const { return m_owner; }
  void SetOwner(WorkSpace* owner) { m_owner = owner; }

private:
  WorkSpace* m_owner;
};

} // namespace Orbel::Document
