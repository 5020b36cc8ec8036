// The plug-in window's core: construction, texts and style, and the events it
// watches. Its other jobs each have a file named after them beside this one.

#include "plugin/PluginUI.h"

#include "RPC/FilterRecord.h"
#include "RPC/RpcSlaveBroker.h"
#include "dataview/ImageWindow.h"
#include "gpu/GPUWidget.h"
#include "dataview/Navigator.h"
#include "dataview/ViewOverlays.h"
#include "document/snapshot/DocumentData.h"
#include "filters/halvane/controller/Halvane.h"
#include "gpu/GPUCaps.h"
#include "gui/CommonTexts.h"
#include "gui/DockList.h"
#include "gui/DockPanel.h"
#include "gui/DockPanelGroup.h"
#include "gui/FlowLayout.h"
#include "gui/PopupDialog.h"
#include "gui/RollupBar.h"
#include "gui/RoundedShadowdedDialog.h"
#include "gui/ToolPalette.h"
#include "planeconv/PlaneImage.h"
#include "platform/SystemInfo.h"
#include "plugin/BandFetch.h"
#include "plugin/HostImage.h"
#include "plugin/Hotkeys.h"
#include "plugin/NewsButton.h"
#include "plugin/NewsWidgetsContainer.h"
#include "plugin/Notifications.h"
#include "plugin/PluginUIPrivate.h"
#include "plugin/THalvaneActionSet.h"
#include "plugin/WorkSpacesMenu.h"
#include "style/ExtendedPalette.h"
#include "style/StyleCatalog.h"
#include "style/StyleIcons.h"
#include "worker/OrbelApplication.h"
#include "worker/ProductInfo.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QMenu>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStatusTipEvent>
#include <QStyle>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// A hint's title in the hints panel's own text colour: the catalogue's
// colour is meant for a tool tip's light background.
QString hintHtml(QString html)
{
  const QString colour = Orbel::Style::extendedColor(40, Qt::white).name();
  html.replace(QLatin1String("<FONT COLOR=\"#18115A\">"), QStringLiteral("<FONT COLOR=\"%1\">").arg(colour));
  return html;
}

// The colour model of a document's colour channels, alpha and extra
// channels aside.
QString colorModelName(Orbel::DataStorage::ChannelSet channels)
{
  namespace Sets = Orbel::DataStorage::ChannelSets;
  switch (channels.bits() & 0x1ffeu) {
  case Sets::GrayModel.bits():
    return QStringLiteral("Gray");
  case Sets::RGBModel.bits():
    return QStringLiteral("RGB");
  case Sets::CMYKModel.bits():
    return QStringLiteral("CMYK");
  case Sets::LabModel.bits():
    return QStringLiteral("Lab");
  default:
    return QStringLiteral("Unknown");
  }
}

QString depthName(Orbel::DataStorage::ElementType type)
{
  namespace Types = Orbel::DataStorage::ElementTypes;
  switch (type) {
  case Types::UInt8:
    return QStringLiteral("8");
  case Types::UInt16:
    return QStringLiteral("16");
  case Types::Float32:
    return QStringLiteral("32");
  default:
    return QStringLiteral("Unknown");
  }
}

void setColorInAllGroups(QPalette& palette, QPalette::ColorRole role, const QColor& color)
{
  for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
    palette.setColor(g, role, color);
}

PluginUIDetail::FilterFactory& filterFactory()
{
  static PluginUIDetail::FilterFactory make;
  return make;
}

} // namespace

PluginUIDetail::FilterFactory PluginUIDetail::replaceFilterFactory(FilterFactory make)
{
  FilterFactory previous = std::move(filterFactory());
  filterFactory() = std::move(make);
  return previous;
}

PluginUI::PluginUI(QWidget* parent, std::int16_t* result)
    : Orbel::GUI::OrbelMainWindow(parent, {}), m_result(result), m_workSpace(3, true)
{
  m_actionSet = new THalvaneActionSet(this);
  m_news = new Orbel::GUI::Notifications;
  *m_result = userCanceledErr;
  qWarning("PU.1");
  // Set before the bands' thread starts, which sends too.
  set_long_wait_hook(&Orbel::Plugin::showHostWait);
  // Read while the window is built and the card probed; no other host call
  // until they are in (loadHostImage).
  Orbel::Plugin::BandFetch bands([](Orbel::DataStorage::PixelPlane& plane) {
    return Orbel::Plugin::getFromHost(plane, Orbel::Detail::RectT<int>(), false);
  });

  Orbel::SettingsGroupRW settings = rootSettings();
  QString styleName = settings.valueAs<QString>(QStringLiteral("Style"), QString());
  if (!styleName.startsWith(QLatin1String("Modern")) && !Style::showOldStyles())
    styleName = QStringLiteral("ModernGray");
  if (!styleName.isEmpty() && styleName != QApplication::style()->objectName())
    Style::applyScaleFromSettings(Style::createStyle(styleName));

  setupUi(this);
  setCentralWidget(centralWidget_plugin);
  stackedMainView->setCurrentWidget(pageMainView);
  qWarning("PU.2");

  // The card is probed once, before the views' contexts are made; done here
  // it overlaps the bands (the driver's start is most of it). The contexts
  // are made now too, and draw the views' first states on threads of their
  // own while the bands arrive and the window is finished: a driver that
  // compiles its programs at the first draw in each state would otherwise
  // do it in the first paints, on this thread.
  if (Orbel::Platform::hasInteractiveDisplay()) {
    Orbel::GPU::GetGPUCaps(Orbel::GPU::WidgetScreen(mainView))->CheckRequired();
    if (Orbel::GPU::GPUWidget* view = mainView->ViewWidget())
      view->PrepareContext(OGL::WarmUpOrder::FullFramesFirst);
    if (Orbel::GPU::GPUWidget* navigator = mainNavigator->GpuWidget())
      navigator->PrepareContext(OGL::WarmUpOrder::MaskedFramesFirst);
  }

  if (settings.contains(QStringLiteral("geometry")))
    m_geometryRestored = restoreGeometry(settings.value(QStringLiteral("geometry")).toByteArray());
  qWarning("PU.2a");

  Style::setButtonShape(serviceTopPanel, QStringLiteral("TopBar"));
  qWarning("PU.2b");
  QApplication::style()->polish(serviceTopPanel);
  qWarning("PU.2c");
  addDock(Orbel::GUI::DockTop, topRollup);
  qWarning("PU.2d");

  const bool locked = settings.valueAs<bool>(QStringLiteral("Topbar/LockPanel"), true);
  const bool expanded = settings.valueAs<bool>(QStringLiteral("Topbar/isExpanded"), true);
  qWarning("PU.2e");
  topRollup->setExpandDirection(Orbel::GUI::RollupBar::Top);
  topRollup->setExternalButtons(btnTopbarMini, btnTopbarMaxi);
  topRollup->setWidget(serviceTopPanel);
  topRollup->setRollupEnabled(!locked);
  topRollup->setExpanded(locked || expanded);
  qWarning("PU.2f");

  qWarning("PU.2g");
  m_workSpace.SetSceneGraphOption(false);
  qWarning("PU.2h");

  m_filter = Orbel::ptr_t<Halvane>(filterFactory() ? filterFactory()() : new Halvane);
  qWarning("PU.2i");
  m_filter->RestoreState(Orbel::OrbelApplication::instance()->settingsGroup(QStringLiteral("Halvane")));
  qWarning("PU.2j");

  btnShowBack->setChecked(m_filter->GetViewOption(7).toBool());
  btnShowEfft->setChecked(m_filter->GetViewOption(8).toBool());
  btnShowMask->setChecked(m_filter->GetViewOption(6).toBool());
  qWarning("PU.2k");

  connect(m_filter.get(), &Halvane::showMaskChanged, this, &PluginUI::showMaskChanged);
  connect(m_filter.get(), &Halvane::ResetPanels, this, &PluginUI::resetPanelsSizeHint);
  qWarning("PU.3");

  m_toolPalette = qobject_cast<Orbel::GUI::ToolPalette*>(m_filter->BindToolPalette());
  if (m_toolPalette)
    m_toolPalette->setAllowedAreas(Orbel::GUI::DockAllAreas);
  isExpress = settings.valueAs<bool>(QStringLiteral("isExpress"), false);
  showPresets = settings.valueAs<bool>(QStringLiteral("showPresets"), true);
  const QIcon presetIcon = Style::iconByPrefix(QStringLiteral("halvane/tools/preset_show"), QSize());
  const QString presetText = QCoreApplication::translate("PluginUIClass", "Show/Hide Effects Panel");
  if (m_toolPalette) {
    m_presetsAction = m_toolPalette->addAction(presetIcon, presetText, this, SLOT(showPresetsTriggered(bool)));
  } else {
    m_presetsAction = new QAction(presetIcon, presetText, this);
    connect(m_presetsAction, &QAction::triggered, this, &PluginUI::showPresetsTriggered);
  }
  m_presetsAction->setCheckable(true);
  m_presetsAction->setChecked(showPresets);
  m_presetsAction->setVisible(isExpress);
  qWarning("PU.3-a");

  m_workSpace.SetImageWindow(mainView);
  m_workSpace.SetViewport(mainNavigator);
  qWarning("PU.9");

  mainNavigator->SetCaptionVisible(false);
  mainNavigator->setFrameStyle(QFrame::NoFrame);
  Style::setIgnoreScale(topLine, true, false);
  Style::setButtonShape(PLtextInfo->verticalScrollBar(), QStringLiteral("ScrollMidi"));
  qWarning("PU.3-b");

  m_navigatorPanel = new DockPanel("Navigator", this);
  m_parametersPanel = new DockPanel("Effect Parameters", this);
  m_hintsPanel = new DockPanel("Hints", this);
  m_navigatorPanel->setAllowedAreas(Orbel::GUI::DockLeft | Orbel::GUI::DockRight);
  m_parametersPanel->setAllowedAreas(Orbel::GUI::DockLeft | Orbel::GUI::DockRight);
  m_hintsPanel->setAllowedAreas(Orbel::GUI::DockLeft | Orbel::GUI::DockRight | Orbel::GUI::DockBottom);
  for (DockPanel* panel : {m_navigatorPanel, m_parametersPanel, m_hintsPanel}) {
    panel->hide();
    panel->setMenuButtonVisible(false);
  }
  m_navigatorPanel->setPinned(true);
  m_navigatorPanel->setWidget(mainNavigator);
  m_hintsPanel->setWidget(PLtextInfo);
  qWarning("PU.4");

  m_modeButtons = new QButtonGroup(this);
  m_modeButtons->setExclusive(true);
  auto* modeLayout = new FlowLayout(0, 0, 0);
  modeLayout->setFlowAlignment(Qt::AlignRight | Qt::AlignVCenter);
  for (QToolButton* button : {btnExpress, btnAdvanced}) {
    QFont font = button->font();
    font.setPointSize(15);
    button->setFont(font);
    Style::setButtonShape(button, QStringLiteral("None"));
    m_modeButtons->addButton(button);
    expressModeLayout->removeWidget(button);
    modeLayout->addWidget(button);
  }
  connect(btnExpress, &QToolButton::clicked, this, &PluginUI::doExpress);
  connect(btnAdvanced, &QToolButton::clicked, this, &PluginUI::doAdvanced);
  rightButtonsLayout->insertLayout(0, modeLayout);
  applyPanelMode(isExpress, true, false);
  qWarning("PU.5");

  const struct
  {
    QToolButton* button;
    const char* icon;
  } icons[] = {
      {btnLink, "topbar/click_me"},       {btnNewImage, "topbar/newdoc"},
      {btnFileLoad, "topbar/open"},       {btnFileSave, "topbar/save"},
      {btnPrint, "topbar/print"},         {btnUndo, "topbar/undo"},
      {btnRedo, "topbar/redo"},           {btnShowBack, "halvane/topbar/show_bg"},
      {btnShowEfft, "topbar/strokes"},    {btnShowMask, "halvane/topbar/show_mask"},
      {btnOK, "topbar/ok"},               {btnHelp, "topbar/help"},
      {btnInfo, "topbar/info"},           {btnOption, "topbar/settings"},
      {btnWorkspace, "halvane/topbar/workspace"},
  };
  for (const auto& entry : icons)
    Style::setButtonIcon(entry.button, QLatin1String(entry.icon), QStringLiteral("None"), QSize());

  connect(btnLink, &QToolButton::clicked, m_actionSet->homePageAction(), &QAction::trigger);
  connect(m_actionSet->aboutAction(), &QAction::triggered, this, &PluginUI::showAbout);
  THalvaneActionSet::bindButton(m_actionSet->applyAction(), btnOK, this, SLOT(saveChanges()));
  THalvaneActionSet::bindButton(m_actionSet->aboutAction(), btnInfo);
  THalvaneActionSet::bindButton(m_actionSet->helpAction(), btnHelp);
  THalvaneActionSet::bindButton(m_actionSet->preferencesAction(), btnOption, this, SLOT(showOption()));

  WorkSpaceWindow host;
  host.window = this;
  host.panels = [this] {
    const std::vector<DockPanel*> panels = allPanels();
    return QList<DockPanel*>(panels.begin(), panels.end());
  };
  host.toolPalette = [this] { return m_toolPalette.data(); };
  host.arrangeDefaultPanels = [this] {
    resetPanelsSizeHint();
    arrangeDefaultPanels();
  };
  // The menu handles its own items (menuWorksTriggered).
  m_works = new WorkSpacesMenu(host, btnWorkspace);
  m_works->setParent(this);
  m_worksMenu = m_works->worksMenu();
  m_deleteWorksMenu = m_works->deleteMenu();

  fileButtonsFrame->hide();
  m_actionSet->applyAction()->enable(true);

  connect(btnUndo, &QToolButton::clicked, this, &PluginUI::doUndo);
  connect(btnRedo, &QToolButton::clicked, this, &PluginUI::doRedo);
  connect(btnShowBack, &QToolButton::clicked, this, &PluginUI::doShowBack);
  connect(btnShowEfft, &QToolButton::clicked, this, &PluginUI::doShowEfft);
  connect(btnShowMask, &QToolButton::clicked, this, &PluginUI::doShowMask);
  qWarning("PU.6");

  addHotkey(btnHelp, QT_TRANSLATE_NOOP("HotkeysUI", "Help"), m_actionSet->helpAction());
  addHotkey(btnInfo, QT_TRANSLATE_NOOP("HotkeysUI", "About"), m_actionSet->aboutAction());
  addHotkey(btnOK, QT_TRANSLATE_NOOP("HotkeysUI", "Apply Image"), m_actionSet->applyAction());
  addHotkey(nullptr, QT_TRANSLATE_NOOP("HotkeysUI", "Zoom In"),
            {QKeySequence(QStringLiteral("+")), QKeySequence(QStringLiteral("Ctrl++")),
             QKeySequence(QStringLiteral("=")), QKeySequence(QStringLiteral("Ctrl+="))},
            this, SLOT(zoomIn()));
  addHotkey(nullptr, QT_TRANSLATE_NOOP("HotkeysUI", "Zoom Out"),
            {QKeySequence(QStringLiteral("-")), QKeySequence(QStringLiteral("Ctrl+-")),
             QKeySequence(QStringLiteral("_")), QKeySequence(QStringLiteral("Ctrl+_"))},
            this, SLOT(zoomOut()));
  addHotkey(btnUndo, QT_TRANSLATE_NOOP("HotkeysUI", "Undo"), QKeySequence(QStringLiteral("Ctrl+Z")), this,
            SLOT(doUndo()));
  addHotkey(btnRedo, QT_TRANSLATE_NOOP("HotkeysUI", "Redo"), QKeySequence(QStringLiteral("Ctrl+Y")), this,
            SLOT(doRedo()));
  addHotkey(m_filter->GetAction(Halvane::kZoomTool), QT_TRANSLATE_NOOP("HotkeysUI", "Zoom"),
            QKeySequence(QStringLiteral("Z")));
  qWarning("PU.7");
  installHotkeys(this);
  qWarning("PU.8");

  m_newsButton = new Orbel::GUI::NewsButton(this, QSize());
  m_newsPopup = new Orbel::GUI::PopupDialog(this, false);
  m_newsPopup->setDeferredClose();
  auto* newsLayout = new QVBoxLayout(m_newsPopup);
  newsLayout->setContentsMargins(2, 2, 2, 2);
  newsLayout->addWidget(m_news->widgetsContainer(nullptr));
  connect(m_newsButton, &QToolButton::pressed, this, &PluginUI::onNotificationsPressed);
  connect(m_news, &Orbel::GUI::Notifications::stateChanged, m_newsButton, &Orbel::GUI::NewsButton::setState);
  rightButtonsLayout->addWidget(m_newsButton);

  connect(m_filter.get(), &Halvane::stackStateChanged, this, &PluginUI::checkUndoRedo);
  connect(&m_workSpace, &Orbel::Document::WorkSpace::WorkSpaceBusyChanged, this,
          &PluginUI::OnWorkSpaceBusyChanged);
  checkUndoRedo();
  qWarning("PU.10");
  qWarning("PU.11");

  loadHostImage(bands);
  qWarning("PU.12");

  Orbel::OrbelApplication* app = Orbel::OrbelApplication::instance();
  setLang(app->currentLanguage());
  connect(app, &Orbel::OrbelApplication::languageChanged, this, &PluginUI::setLang);
  OnStyleChanged();
  qApp->installEventFilter(this);
  qWarning("PU.99");
}

PluginUI::~PluginUI()
{
  qWarning("PU.!1");
  qApp->removeEventFilter(this);
  set_long_wait_hook(nullptr);
  if (!isExpress && m_panelsArranged)
    saveDocking(QStringLiteral("Panels"));
  Orbel::SettingsGroupRW settings = rootSettings();
  settings.setValue(QStringLiteral("geometry"), saveGeometry());
  settings.setValue(QStringLiteral("isExpress"), isExpress);
  settings.setValue(QStringLiteral("showPresets"), showPresets);
  settings.setValue(QStringLiteral("Topbar/isExpanded"), topRollup->isExpanded());
  Orbel::SettingsGroupRW filterState = Orbel::OrbelApplication::instance()->settingsGroup(QStringLiteral("Halvane"));
  m_filter->SaveState(filterState, 0);
  m_workSpace.SetFilter(Orbel::Document::WorkSpaceFilter::ptr_t());
  m_workSpace.SetViewport(nullptr);
  m_workSpace.SetImageWindow(nullptr);
  qWarning("PU.!2");
  delete m_news;
}

// Texts and style -------------------------------------------------------------

void PluginUI::setLang(const QString& code)
{
  qWarning("PUI.sl+");
  if (code.isEmpty())
    return;
  retranslateUi(this);
  updateTitle();
  const struct
  {
    QToolButton* button;
    int id;
  } common[] = {{btnLink, 12}, {btnFileLoad, 1}, {btnFileSave, 2}, {btnPrint, 3}, {btnUndo, 10},
                {btnRedo, 11}, {btnOK, 6},       {btnInfo, 5},     {btnHelp, 4},  {btnOption, 7}};
  for (const auto& entry : common)
    Orbel::GUI::commonTexts(entry.button, entry.id);
  for (QAction* action : m_worksMenu->actions()) {
    const QString source = action->data().toString();
    if (!action->isSeparator() && source != QLatin1String("[_UserWorkSpace_]"))
      action->setText(QCoreApplication::translate("PluginUIClass", source.toUtf8().constData()));
  }
  const QString hint = QCoreApplication::translate("HintToolTips", "PluginStart");
  mainView->setStatusTip(hint);
  PLtextInfo->setHtml(hintHtml(hint));
  m_navigatorPanel->setTitle(QCoreApplication::translate("Orbel::DataView::Navigator", "Navigator"));
  m_parametersPanel->setTitle(QCoreApplication::translate("PluginUIClass", "Effect Parameters"));
  for (std::size_t i = 0; i < m_filterPanels.size(); ++i)
    m_filterPanels[i]->setTitle(QCoreApplication::translate(m_filterTitles[i].first, m_filterTitles[i].second));
  m_hintsPanel->setTitle(QCoreApplication::translate("HintToolTips", "Hints"));
  m_presetsAction->setText(QCoreApplication::translate("PluginUIClass", "Show/Hide Effects Panel"));
  m_newsButton->retranslateUi();
  updateHotkeyHints();
  qWarning("PUI.sl-");
}

void PluginUI::updateTitle()
{
  const Orbel::Document::DocumentData* document = m_workSpace.Document().get();
  if (!document) {
    setWindowTitle(
        QStringLiteral("%1 %2 v.%3").arg(Orbel::makerName(), Orbel::productName(), Orbel::productVersion()));
    return;
  }
  // One pass over all placeholders: a document name holding "%5" must not
  // be filled in itself.
  const QSize size = document->Size();
  setWindowTitle(QStringLiteral("%1 %2 v.%3 - %4 (%7/%8, %5x%6)")
                     .arg(Orbel::makerName(), Orbel::productName(), Orbel::productVersion(), m_workSpace.Name(),
                          QString::number(size.width()), QString::number(size.height()),
                          colorModelName(document->ChannelSet()), depthName(document->ElementType())));
}

void PluginUI::OnStyleChanged()
{
  QPalette info = PLtextInfo->palette();
  setColorInAllGroups(info, QPalette::Base, Style::extendedColor(41, QColor(0x88, 0x88, 0x88)));
  setColorInAllGroups(info, QPalette::Text, Style::extendedColor(40, Qt::white));
  PLtextInfo->setPalette(info);

  const QColor bar = Style::extendedColor(60, palette().color(QPalette::Window));
  topRollup->setBrushes(bar, bar);

  QPalette line = topLine->palette();
  const QColor midlight = line.color(QPalette::Active, QPalette::Midlight);
  const QColor window = line.color(QPalette::Window);
  setColorInAllGroups(line, QPalette::Dark, midlight);
  setColorInAllGroups(line, QPalette::Light, window);
  topLine->setPalette(line);

  for (QToolButton* button : {btnExpress, btnAdvanced}) {
    QFont font = button->font();
    font.setPixelSize(int(interfaceScale() * 15));
    button->setFont(font);
    SetButtonModePalette(button);
  }

  if (Orbel::DataView::ViewOverlays* overlays = mainView->GetOverlays()) {
    Orbel::DataView::ViewOverlays::RulerStyle colors;
    overlays->GetColors(colors);
    colors.background = Style::extendedColor(49, Qt::white);
    colors.marks = Style::extendedColor(50, Qt::black);
    colors.mouseMark = Style::extendedColor(51, QColor(0x88, 0x88, 0x88));
    overlays->SetColors(colors);
  }

  serviceTopPanel->setFixedHeight(QApplication::style()->pixelMetric(QStyle::PixelMetric(0xF0000013)));

  click_me_off->show();
  btnLink->setMinimumSize(0, 0);
  btnLink->setMaximumSize(16777215, 16777215);
  Style::setButtonIcon(btnLink, QStringLiteral("topbar/click_me"), QStringLiteral("None"), QSize());
}

void PluginUI::SetButtonModePalette(QToolButton* button)
{
  QPalette p = button->palette();
  const QColor active = Style::extendedColor(114, QColor());
  p.setBrush(QPalette::Active, QPalette::ButtonText,
             button->isChecked() ? Style::extendedColor(113, QColor()) : active);
  p.setBrush(QPalette::Inactive, QPalette::ButtonText, active);
  button->setPalette(p);
}

void PluginUI::checkUndoRedo()
{
  const int state = m_filter->GetViewOption(5).toInt();
  btnUndo->setEnabled(state & 1);
  btnRedo->setEnabled(state & 2);
}

// Events ----------------------------------------------------------------------

bool PluginUI::event(QEvent* e)
{
  return Orbel::GUI::OrbelMainWindow::event(e);
}

// The window filters the whole application's events: a double-click on the
// hand or zoom tool's button zooms, and every status tip goes to the Hints
// panel instead of a status bar.
bool PluginUI::eventFilter(QObject* watched, QEvent* e)
{
  // The parameters panel's height follows its width (and its texts).
  if ((e->type() == QEvent::Resize || e->type() == QEvent::LayoutRequest) && m_parametersPanel &&
      watched == m_parametersPanel->widget())
    fitParametersHeight();
  // The first paint of the view with a result on it: the next change's
  // commit then finds its tile memory touched already. After the paint, so
  // that the warming never delays the first view.
  if (e->type() == QEvent::Paint && !m_commitTilesWarmed && watched == static_cast<QObject*>(mainView->ViewWidget()) && m_filter &&
      m_filter->GetViewOption(3).toBool()) {
    m_commitTilesWarmed = true;
    QTimer::singleShot(0, this, [this] {
      if (m_filter)
        m_filter->WarmCommitTiles();
    });
  }
  if (e->type() == QEvent::MouseButtonDblClick) {
    auto* button = qobject_cast<QToolButton*>(watched);
    if (!button || button->actions().isEmpty())
      return false;
    switch (m_filter->GetActionId(button->actions().first())) {
    case Halvane::kHandTool:
      QTimer::singleShot(0, this, &PluginUI::zoomFitToView);
      return true;
    case Halvane::kZoomTool:
      QTimer::singleShot(0, this, &PluginUI::zoomScaleToOne);
      return true;
    default:
      return false;
    }
  }
  if (e->type() == QEvent::StatusTip) {
    QString tip = static_cast<QStatusTipEvent*>(e)->tip();
    if (!tip.isEmpty()) {
      PLtextInfo->setHtml(hintHtml(tip));
    }
    return true;
  }
  return false;
}

void PluginUI::closeEvent(QCloseEvent* e)
{
  if (*m_result == noErr || !m_workSpace.Document() || confirmClose()) {
    e->accept();
    QCoreApplication::quit();
  } else {
    e->ignore();
  }
}

// The window's first show schedules its filter's attachment. Per window, not
// per process: a later Start in the same worker gets its filter attached too.
void PluginUI::showEvent(QShowEvent*)
{
  if (m_shownOnce)
    return;
  qWarning("PU.sE.!initScale");
  m_shownOnce = true;
  // The host keeps the front unless the window asks for it; asked once the
  // window is mapped, and after anything else shown in the same turn.
  QTimer::singleShot(0, this, [this] {
    raise();
    activateWindow();
  });
  QTimer::singleShot(0, this, &PluginUI::initSetFilter);
}
