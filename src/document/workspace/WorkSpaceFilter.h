#pragma once
// The base of the filters that work on a work space's document and on the
// view that shows it. The view knows no filters: each filter owns a proxy
// that implements the view's filter interface and forwards every call to
// the filter's virtual hooks, whose bodies here do nothing.
//
// A filter's identity comes from the class information of its most derived
// class: "FilterName" (tagged for translation, or "PhotoshopFilter" to take
// the property "PhotoshopFilterName"), "FilterIcon" and "FilterDescription".
// Main thread only.

#include "dataview/AbstractFilter.h"
#include "worker/RectT.h"
#include "worker/RefCounted.h"

#include <QList>
#include <QObject>
#include <QString>

class QWidget;

namespace Orbel {
class SettingsGroupRO;
class SettingsGroupRW;
} // namespace Orbel

namespace Orbel::DataView {
class ImageWindow;
class Navigator;
} // namespace Orbel::DataView

namespace Orbel::Document {

class WorkSpace;
class WorkSpaceFilter;

namespace Detail {

// The filter as the view sees it. Not counted: it lives and dies with its
// owner.
class ProxyWorkSpaceFilter : public DataView::AbstractFilter
{
public:
  explicit ProxyWorkSpaceFilter(WorkSpaceFilter* owner) : owner(owner) {}
  ~ProxyWorkSpaceFilter() override;

  void Attach(DataView::ImageWindow* window) override;
  void Detach() override;
  void SetNavigator(DataView::Navigator* navigator) override;
  void ClearNavigator() override;
  int UpdateCursor(int mode) override;
  void ViewHook() override;
  void OnSplitTabChanged(int index) override;
  void OnViewTimer() override;
  void OnImageZoomed(double zoom) override;
  void OnViewportMoved(const DPoint& pivot) override;
  void OnViewportSized(const ISize& size) override;
  void OnNavigatorSized(const ISize& size) override;
  void OnKeyPress(int key, Qt::KeyboardModifiers modifiers, bool autoRepeat, quint8* handled,
                  qint64 time) override;
  void OnKeyRelease(int key, Qt::KeyboardModifiers modifiers, bool autoRepeat, quint8* handled,
                    qint64 time) override;

  // Moves the filter to a work space (null: none): leaves the old one
  // (detached from its view and disconnected, when it was attached), then
  // connects to the new one and attaches to its view, building the panels
  // first when the filter has none.
  void SetWorkSpace(WorkSpace* ws);

  // Not counted.
  WorkSpace* workSpace = nullptr;
  WorkSpaceFilter* const owner;
};

} // namespace Detail

class WorkSpaceFilter : public QObject, public RefCounted<MultiThreadedLocks>
{
  Q_OBJECT

public:
  using ptr_t = Orbel::ptr_t<WorkSpaceFilter>;
  using AddonList = QList<QObject*>;

  WorkSpaceFilter();
  ~WorkSpaceFilter() override;

  virtual QString ClassName() const;
  // The class name after its last ':'.
  virtual QString ShortClassName() const;
  // Where the filter's parameters live in the settings.
  virtual QString SettingsPath() const;
  virtual QString FilterName() const;
  // A null string when the class names no icon.
  virtual QString FilterIcon() const;
  virtual QString FilterDescription() const;
  // Empty when the filter can run on the work space (which may be null);
  // otherwise the reason, translated.
  virtual QString WhyNotApplicable(WorkSpace* ws) const;
  virtual void SaveState(SettingsGroupRW& group, int flag);
  virtual void RestoreState(const SettingsGroupRO& group);
  virtual void OnConnectWorkSpace();
  virtual void OnDisconnectWorkSpace();
  virtual void OnAttachView();
  virtual void OnDetachView();
  virtual void OnAttachNavigator(DataView::Navigator* navigator);
  virtual void OnDetachNavigator();
  // mode 0, 1, or 2 to restore the cursor.
  virtual int UpdateCursor(int mode);
  virtual int Hook28();
  virtual void Hook29();
  virtual void OnSplitTabChanged(int index);
  virtual void OnViewTimer();
  // The work space's changes, masked by what concerns a filter.
  virtual void OnWorkSpaceChanged(int changes);
  virtual bool Hook33();
  // The filter's main panel, or null.
  virtual QWidget* BuildPanels();
  virtual bool HasPanels() const;
  // The filter's tool palette (made on the first call), or null.
  virtual QWidget* BindToolPalette();
  virtual int Hook37();
  // One shared empty list unless a filter has add-ons.
  virtual const AddonList& AddonsList();
  virtual int Hook39();
  virtual int Hook40();
  virtual void OnImageZoomed(double zoom);
  virtual void OnViewportMoved(const DPoint& pivot);
  virtual void OnViewportSized(const ISize& size);
  virtual void OnNavigatorSized(const ISize& size);
  virtual void OnKeyPress(int key, Qt::KeyboardModifiers modifiers, bool autoRepeat, quint8* handled,
                          qint64 time);
  virtual void OnKeyRelease(int key, Qt::KeyboardModifiers modifiers, bool autoRepeat, quint8* handled,
                            qint64 time);

  // Null when not connected or not attached.
  WorkSpace* GetWorkSpace() const;
  DataView::ImageWindow* GetView() const;
  GPU::FastViewport* GetViewport() const;

  // Makes the window show the filter, or no filter for null.
  static void AttachToView(WorkSpaceFilter* filter, DataView::ImageWindow* window);

  // Owned.
  Detail::ProxyWorkSpaceFilter* const proxy;

signals:
  void ChangedName();
  void MenuActionStateChanged(int state);
  void ChangedAddonsUI();
};

} // namespace Orbel::Document
