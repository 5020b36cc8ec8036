#include "document/workspace/WorkSpaceFilter.h"

#include "dataview/ImageWindow.h"
#include "document/workspace/UndoRedoTree.h"
#include "document/workspace/WorkSpace.h"

#include <QCoreApplication>
#include <QMetaClassInfo>
#include <QVariant>

namespace Orbel::Document {

namespace {

// The value of a class-info entry of the most derived class (or a base);
// null when no class names it.
QString classInfo(const QObject& object, const char* name)
{
  const QMetaObject* meta = object.metaObject();
  const int index = meta->indexOfClassInfo(name);
  if (index < 0)
    return QString();
  return QString::fromUtf8(meta->classInfo(index).value());
}

} // namespace

namespace Detail {

ProxyWorkSpaceFilter::~ProxyWorkSpaceFilter() = default;

void ProxyWorkSpaceFilter::Attach(DataView::ImageWindow* w)
{
  AbstractFilter::Attach(w);
  owner->OnAttachView();
}

void ProxyWorkSpaceFilter::Detach()
{
  owner->OnDetachView();
  AbstractFilter::Detach();
}

void ProxyWorkSpaceFilter::SetNavigator(DataView::Navigator* n)
{
  AbstractFilter::SetNavigator(n);
  owner->OnAttachNavigator(n);
}

void ProxyWorkSpaceFilter::ClearNavigator()
{
  owner->OnDetachNavigator();
  AbstractFilter::ClearNavigator();
}

int ProxyWorkSpaceFilter::UpdateCursor(int mode)
{
  return owner->UpdateCursor(mode);
}

void ProxyWorkSpaceFilter::ViewHook()
{
  owner->Hook29();
}

void ProxyWorkSpaceFilter::OnSplitTabChanged(int index)
{
  owner->OnSplitTabChanged(index);
}

void ProxyWorkSpaceFilter::OnViewTimer()
{
  owner->OnViewTimer();
}

void ProxyWorkSpaceFilter::OnImageZoomed(double zoom)
{
  owner->OnImageZoomed(zoom);
}

void ProxyWorkSpaceFilter::OnViewportMoved(const DPoint& pivot)
{
  owner->OnViewportMoved(pivot);
}

void ProxyWorkSpaceFilter::OnViewportSized(const ISize& size)
{
  owner->OnViewportSized(size);
}

void ProxyWorkSpaceFilter::OnNavigatorSized(const ISize& size)
{
  owner->OnNavigatorSized(size);
}

void ProxyWorkSpaceFilter::OnKeyPress(int key, Qt::KeyboardModifiers modifiers, bool autoRepeat, quint8* handled,
                                      qint64 time)
{
  owner->OnKeyPress(key, modifiers, autoRepeat, handled, time);
}

void ProxyWorkSpaceFilter::OnKeyRelease(int key, Qt::KeyboardModifiers modifiers, bool autoRepeat, quint8* handled,
                                        qint64 time)
{
  owner->OnKeyRelease(key, modifiers, autoRepeat, handled, time);
}

void ProxyWorkSpaceFilter::SetWorkSpace(WorkSpace* ws)
{
  if (ws == workSpace)
    return;
  if (workSpace && window) {
    window->SetFilter(nullptr);
    owner->OnDisconnectWorkSpace();
  }
  workSpace = ws;
  if (!ws)
    return;
  owner->OnConnectWorkSpace();
  if (DataView::ImageWindow* view = ws->GetImageWindow()) {
    if (!owner->HasPanels())
      owner->BuildPanels();
    view->SetFilter(this);
  }
}

} // namespace Detail

WorkSpaceFilter::WorkSpaceFilter() : proxy(new Detail::ProxyWorkSpaceFilter(this)) {}

WorkSpaceFilter::~WorkSpaceFilter()
{
  delete proxy;
}

QString WorkSpaceFilter::ClassName() const
{
  return QString::fromLatin1(metaObject()->className());
}

QString WorkSpaceFilter::ShortClassName() const
{
  const QString name = ClassName();
  return name.mid(name.lastIndexOf(QLatin1Char(':')) + 1);
}

QString WorkSpaceFilter::SettingsPath() const
{
  return QStringLiteral("Filters/Parameters/%1").arg(ShortClassName());
}

QString WorkSpaceFilter::FilterName() const
{
  const QString value = classInfo(*this, "FilterName");
  if (value == QLatin1String("PhotoshopFilter"))
    return property("PhotoshopFilterName").toString();
  QString context = QStringLiteral("UndoRedo");
  QString text;
  ParseUndoTitle(value, context, text, 0);
  return QCoreApplication::translate(context.toUtf8().constData(), text.toUtf8().constData());
}

QString WorkSpaceFilter::FilterIcon() const
{
  return classInfo(*this, "FilterIcon");
}

QString WorkSpaceFilter::FilterDescription() const
{
  return QCoreApplication::translate("DocumentFilters", classInfo(*this, "FilterDescription").toUtf8().constData());
}

QString WorkSpaceFilter::WhyNotApplicable(WorkSpace* ws) const
{
  if (!ws)
    return QCoreApplication::translate("DocumentFilters", "Work Space not defined");
  if (ws->History().InTransaction())
    return QCoreApplication::translate("DocumentFilters", "Work Space in transaction");
  return QString();
}

void WorkSpaceFilter::SaveState(SettingsGroupRW&, int) {}

void WorkSpaceFilter::RestoreState(const SettingsGroupRO&) {}

void WorkSpaceFilter::OnConnectWorkSpace() {}

void WorkSpaceFilter::OnDisconnectWorkSpace() {}

void WorkSpaceFilter::OnAttachView() {}

void WorkSpaceFilter::OnDetachView() {}

void WorkSpaceFilter::OnAttachNavigator(DataView::Navigator*) {}

void WorkSpaceFilter::OnDetachNavigator() {}

int WorkSpaceFilter::UpdateCursor(int)
{
  return 0;
}

int WorkSpaceFilter::Hook28()
{
  return 0;
}

void WorkSpaceFilter::Hook29() {}

void WorkSpaceFilter::OnSplitTabChanged(int) {}

void WorkSpaceFilter::OnViewTimer() {}

void WorkSpaceFilter::OnWorkSpaceChanged(int) {}

bool WorkSpaceFilter::Hook33()
{
  return true;
}

QWidget* WorkSpaceFilter::BuildPanels()
{
  return nullptr;
}

bool WorkSpaceFilter::HasPanels() const
{
  return false;
}

QWidget* WorkSpaceFilter::BindToolPalette()
{
  return nullptr;
}

int WorkSpaceFilter::Hook37()
{
  return 0;
}

const WorkSpaceFilter::AddonList& WorkSpaceFilter::AddonsList()
{
  static const AddonList empty;
  return empty;
}

int WorkSpaceFilter::Hook39()
{
  return 0;
}

int WorkSpaceFilter::Hook40()
{
  return 0;
}

void WorkSpaceFilter::OnImageZoomed(double) {}

void WorkSpaceFilter::OnViewportMoved(const DPoint&) {}

void WorkSpaceFilter::OnViewportSized(const ISize&) {}

void WorkSpaceFilter::OnNavigatorSized(const ISize&) {}

void WorkSpaceFilter::OnKeyPress(int, Qt::KeyboardModifiers, bool, quint8*, qint64) {}

void WorkSpaceFilter::OnKeyRelease(int, Qt::KeyboardModifiers, bool, quint8*, qint64) {}

WorkSpace* WorkSpaceFilter::GetWorkSpace() const
{
  return proxy ? proxy->workSpace : nullptr;
}

DataView::ImageWindow* WorkSpaceFilter::GetView() const
{
  return proxy ? proxy->window : nullptr;
}

GPU::FastViewport* WorkSpaceFilter::GetViewport() const
{
  return proxy ? proxy->MasterViewport() : nullptr;
}

void WorkSpaceFilter::AttachToView(WorkSpaceFilter* filter, DataView::ImageWindow* window)
{
  if (window)
    window->SetFilter(filter ? filter->proxy : nullptr);
}

} // namespace Orbel::Document
