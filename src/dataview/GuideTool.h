#pragma once
// The tool that edits the guides of an image window. In document mode a
// drag creates one new guide; every change of the guide list ends in one
// call of CommitGuides, which the document turns into a history step.
//
// This form holds the mode, the window the tool works in and the two
// operations the document uses; the drag handling comes with the view tools.

#include <QObject>
#include <QString>

namespace Orbel::DataView {

class ImageWindow;

class GuideTool : public QObject
{
  Q_OBJECT

public:
  explicit GuideTool(bool documentMode);
  ~GuideTool() override;

  bool DocumentMode() const { return m_documentMode; }

  void Attach(ImageWindow* window);
  void Detach();
  // The window the tool works in, or null while detached.
  ImageWindow* Window() const { return m_window; }

  // Ends a guide drag without committing it (no drag runs in this form).
  virtual void CancelEdit();
  // Stores the window's guide list as one undoable change named title.
  virtual void CommitGuides(const QString& title) = 0;

private:
  const bool m_documentMode;
  ImageWindow* m_window = nullptr;
};

} // namespace Orbel::DataView
