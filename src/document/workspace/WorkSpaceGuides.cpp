// The work space's guides: the embedded guide tool and the guides kept in the
// document's metadata.

#include "document/workspace/WorkSpace.h"

#include "dataview/ImageWindow.h"
#include "dataview/ViewOverlays.h"
#include "document/snapshot/MetaData.h"
#include "document/workspace/WorkSpacePrivate.h"
#include "document/scenegraph/cSceneGraph.h"

#include <QStringList>

namespace Orbel::Document {

GuideToolWS::GuideToolWS(WorkSpace* workSpace) : DataView::GuideTool(true), m_workSpace(workSpace) {}

GuideToolWS::~GuideToolWS() = default;

void GuideToolWS::CommitGuides(const QString& title)
{
  m_workSpace->BeginTransaction(title, QString(), 5);
  DataView::ImageWindow* window = Window() ? Window() : m_workSpace->GetImageWindow();
  if (window)
    m_workSpace->WriteGuides(window->Overlays()->Guides());
  m_workSpace->CommitTransaction();
}

void WorkSpace::WriteGuides(const Guides& guides)
{
  QString text;
  for (const DataView::Guide& guide : guides) {
    text += DataView::FormatGuide(guide);
    text += QLatin1Char(';');
  }
  RequireTransaction();
  if (!m_document)
    return;

  const DocumentData* before = m_document.get();
  DetachShared(m_document);
  if (m_document.get() != before)
    m_sceneGraph->SetDocumentRef(m_document);

  if (!m_document->GetMetaData()) {
    if (text.isEmpty())
      return;
    m_document->SetMetaData(make_ptr<MetaData>());
  }
  MetaDataSection::Slot& section = m_document->SectionForWrite(kGuidesSection);
  DetachShared(section);
  if (!text.isEmpty()) {
    section->SetValue(kGuidesValue, text);
    return;
  }
  if (!section->HasValue(kGuidesValue))
    return;
  section->RemoveValue(kGuidesValue);
  if (!section->IsEmpty())
    return;
  const DocumentData* held = m_document.get();
  DetachShared(m_document);
  if (m_document.get() != held)
    m_sceneGraph->SetDocumentRef(m_document);
  m_document->RemoveSection(kGuidesSection);
}

void WorkSpace::ReadGuides(Guides& guides) const
{
  const MetaDataSection* section = guidesSection(m_document.get());
  if (!section)
    return;
  const QVariant value = section->Value(kGuidesValue);
  if (!value.isValid())
    return;
  const QStringList parts = value.toString().split(QLatin1Char(';'), Qt::SkipEmptyParts);
  for (const QString& part : parts) {
    DataView::Guide guide;
    if (DataView::ParseGuide(guide, part))
      guides.push_back(guide);
  }
}

} // namespace Orbel::Document
