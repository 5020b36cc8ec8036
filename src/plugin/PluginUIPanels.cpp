// The plug-in window's panels: the filter's panels, the express and advanced
// modes and the default arrangement of the docks.

#include "plugin/PluginUI.h"

#include "dataview/ImageWindow.h"
#include "filters/halvane/controller/Halvane.h"
#include "gui/DockList.h"
#include "gui/DockPanel.h"
#include "gui/DockPanelGroup.h"
#include "gui/DockPanelGroupLayout.h"
#include "gui/LineDock.h"
#include "gui/LineDockLayout.h"
#include "gui/ToolPalette.h"
#include "plugin/FirstWindowSize.h"
#include "plugin/PluginUIPrivate.h"

#include <QAction>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include <algorithm>
#include <initializer_list>

namespace {

// Placed by an arrangement: in a group that a line of the window or of a
// floating dock holds.
bool allInLines(const std::vector<DockPanel*>& panels, Orbel::GUI::ToolPalette* palette)
{
  const auto inLine = [](QWidget* w) { return w && qobject_cast<Orbel::GUI::LineDock*>(w->parentWidget()); };
  for (DockPanel* panel : panels)
    if (!inLine(panel->group()))
      return false;
  return !palette || inLine(palette);
}

} // namespace

std::vector<DockPanel*> PluginUI::allPanels() const
{
  std::vector<DockPanel*> panels{m_navigatorPanel, m_parametersPanel, m_hintsPanel};
  panels.insert(panels.end(), m_filterPanels.begin(), m_filterPanels.end());
  return panels;
}

DockPanel* PluginUI::findFilterPanel(const char* id) const
{
  DockPanel* found = nullptr;
  for (DockPanel* panel : m_filterPanels)
    if (panel->idString() == id)
      found = panel;
  return found;
}

void PluginUI::initSetFilter()
{
  qWarning("iSF.0");
  if (QWidget* main = m_filter->BuildPanels()) {
    qWarning("iSF.1");
    main->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    main->setFixedHeight(main->sizeHint().height());
    m_parametersPanel->setWidget(main);
    fitParametersHeight();
  }
  qWarning("iSF.2");
  std::vector<QWidget*> widgets;
  std::vector<PanelTitle> titles;
  if (m_filter->GetPanels(widgets, titles))
    setFilterPanels(widgets, titles);

  if (isExpress) {
    qWarning("iSF.3");
    applyPanelMode(true, false, true);
  } else {
    qWarning("iSF.4");
    std::vector<DockPanel*> panels = allPanels();
    qWarning("iSF.5");
    Orbel::GUI::ToolPalette* palettes[] = {m_toolPalette};
    const int paletteCount = m_toolPalette ? 1 : 0;
    bool restored = false;
    if (savedDockings().contains(QStringLiteral("Panels"))) {
      qWarning("iSF.6");
      restoreDocking(QStringLiteral("Panels"), panels.data(), int(panels.size()), palettes, paletteCount);
      restored = allInLines(panels, m_toolPalette);
      if (restored)
        fitPanelsToColumns(false);
      // A damaged, partial or foreign arrangement would leave panels out of
      // the window for good: the default one instead.
      if (!restored)
        qWarning("The saved panel arrangement \"Panels\" leaves panels out: the default arrangement instead");
    }
    if (!restored) {
      qWarning("iSF.7");
      resetPanelsSizeHint();
      arrangeDefaultPanels();
      if (m_toolPalette)
        m_toolPalette->show();
      for (DockPanel* panel : panels)
        panel->show();
      if (!m_geometryRestored)
        growForTheView();
      fitPanelsToColumns(true);
      saveDocking(QStringLiteral("Panels"));
    }
  }
  m_panelsArranged = true;

  if (m_workSpace.Document()) {
    qWarning("iSF.8");
    m_workSpace.SetFilter(m_filter);
  }
  QTimer::singleShot(0, this, &PluginUI::zoomInit);
  qWarning("iSF.+");
}

void PluginUI::setFilterPanels(const std::vector<QWidget*>& widgets, const std::vector<PanelTitle>& titles)
{
  if (titles == m_filterTitles)
    return;
  for (DockPanel* panel : m_filterPanels) {
    panel->hide();
    removeDockPanel(panel);
  }
  m_filterPanels.clear();
  m_filterTitles.clear();
  if (titles.empty())
    return;
  m_filterTitles = titles;
  for (std::size_t i = 0; i < titles.size(); ++i) {
    QWidget* widget = widgets[i];
    if (widget->sizePolicy().verticalPolicy() == QSizePolicy::Fixed)
      widget->setFixedHeight(widget->sizeHint().height());
    auto* panel = new DockPanel(titles[i].second, this);
    m_filterPanels.push_back(panel);
    panel->hide();
    panel->setAllowedAreas(Orbel::GUI::DockLeft | Orbel::GUI::DockRight);
    panel->setTitle(QCoreApplication::translate(titles[i].first, titles[i].second));
    panel->setWidget(widget);
    panel->setMenuButtonVisible(false);
    if (panel->idString() == "Effects")
      panel->setPinned(true);
  }
}

void PluginUI::fitParametersHeight()
{
  QWidget* main = m_parametersPanel ? m_parametersPanel->widget() : nullptr;
  if (!main)
    return;
  int height = main->sizeHint().height();
  if (main->hasHeightForWidth())
    height = std::max(height, main->heightForWidth(main->width()));
  if (height == main->minimumHeight() && height == main->maximumHeight())
    return;
  main->setFixedHeight(height);
  // The group asks for the panel's saved size: it must hold the new line.
  m_parametersPanel->setSavedSize(QSize(m_parametersPanel->savedSize().width(), height));
}

void PluginUI::resetPanelsSizeHint()
{
  const int w = int(290 * interfaceScale());
  for (DockPanel* panel : allPanels()) {
    QWidget* widget = panel->widget();
    if (widget && widget->width() != w)
      panel->setSavedSize(QSize(w, panel->savedSize().height()));
  }
}

void PluginUI::arrangeDefaultPanels()
{
  if (m_toolPalette)
    addDockWidget(Orbel::GUI::DockLeft, m_toolPalette);
  DockPanel* elements = findFilterPanel("Elements");
  DockPanel* properties = findFilterPanel("Element properties");
  DockPanel* effects = findFilterPanel("Effects");
  DockPanel* toolOptions = findFilterPanel("Tool Options");
  addDockPanelInNewLine(Orbel::GUI::DockLeft, m_navigatorPanel);
  addDockPanel(Orbel::GUI::DockLeft, m_parametersPanel);
  if (effects)
    addDockPanel(Orbel::GUI::DockLeft, effects);
  if (elements)
    addDockPanel(Orbel::GUI::DockRight, elements);
  if (properties)
    addDockPanel(Orbel::GUI::DockRight, properties);
  if (toolOptions && properties && properties->group())
    properties->group()->addPanel(toolOptions);
  addDockPanel(Orbel::GUI::DockRight, m_hintsPanel);
}

namespace {

// The height a column's groups ask for at their size hints, separators
// included: what its line must hold to show every group whole.
int heightAsked(const QWidget* line)
{
  int asked = 0, groups = 0;
  for (const QObject* child : line->children()) {
    auto* group = qobject_cast<const Orbel::GUI::DockPanelGroup*>(child);
    if (!group || group->isHidden())
      continue;
    asked += group->sizeHint().height();
    ++groups;
  }
  const int gap = line->style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent, nullptr, line);
  return asked + std::max(groups - 1, 0) * std::max(gap, 1);
}

} // namespace

void PluginUI::layOutNow()
{
  // This window's own layouts, outermost first, then the window's again for
  // what its children's passes changed; other windows' passes wait for the
  // event loop.
  for (int pass = 0; pass < 2; ++pass) {
    if (layout())
      layout()->activate();
    for (QWidget* child : findChildren<QWidget*>())
      if (child->layout() && !child->isWindow())
        child->layout()->activate();
  }
  if (layout())
    layout()->activate();
}

void PluginUI::growForTheView()
{
  layOutNow();
  const QScreen* screen = windowHandle() ? windowHandle()->screen() : QGuiApplication::primaryScreen();
  if (!screen || !mainView)
    return;
  // The side columns at their preferred widths (a narrow window has
  // squeezed them) and at the least their controls need.
  Orbel::Plugin::WindowNeeds needs;
  needs.current = size();
  needs.fixed = width() - mainView->width();
  std::vector<Orbel::GUI::LineDock*> columns;
  for (QObject* child : children()) {
    auto* line = qobject_cast<Orbel::GUI::LineDock*>(child);
    if (!line || !line->isVisible() || line->orientation() != Qt::Vertical ||
        line->lineLayout()->kind() != Orbel::GUI::DockGroups)
      continue;
    columns.push_back(line);
    needs.fixed -= line->width();
    needs.columns.push_back({line->sizeHint().width(), std::min(line->minimumSizeHint().width(), line->sizeHint().width())});
  }
  if (m_parametersPanel->group())
    if (QWidget* line = m_parametersPanel->group()->parentWidget(); qobject_cast<Orbel::GUI::LineDock*>(line))
      needs.extraHeight = std::max(heightAsked(line) - line->height(), 0);
  const QWindow* handle = windowHandle();
  const QMargins frame = handle && !handle->frameMargins().isNull() ? handle->frameMargins() : Style::windowFrame();
  const Orbel::Plugin::FirstWindow first =
      Orbel::Plugin::firstWindowFor(needs, frame, screen->availableGeometry(), frameGeometry().topLeft());
  for (std::size_t i = 0; i < columns.size(); ++i)
    if (first.columns[i] != needs.columns[i].preferred)
      columns[i]->lineLayout()->setUserThickness(first.columns[i]);
  if (first.size != size())
    resize(first.size);
  if (first.frameTopLeft != frameGeometry().topLeft())
    move(first.frameTopLeft);
  layOutNow();
}

void PluginUI::onEndPanelUnfolded(DockPanel* unfolded, bool expanded)
{
  DockPanel* navigator = m_navigatorPanel;
  DockPanel* effects = findFilterPanel("Effects");
  if (!expanded || !effects || !navigator->group() || !effects->group())
    return;
  // Nothing to fold where the two share a group or lie in different columns.
  Orbel::GUI::DockPanelGroup* other = (unfolded == navigator ? effects : navigator)->group();
  QWidget* line = navigator->group()->parentWidget();
  if (navigator->group() == effects->group() || line != effects->group()->parentWidget() ||
      !qobject_cast<Orbel::GUI::LineDock*>(line) || !m_parametersPanel->group() ||
      m_parametersPanel->group()->parentWidget() != line)
    return;
  layOutNow();
  if (heightAsked(line) > line->height())
    other->setMinimized(true);
}

void PluginUI::watchEndPanels()
{
  // Groups are made anew by every restored arrangement; each button tells
  // of its own panel, once.
  for (DockPanel* panel : {m_navigatorPanel, findFilterPanel("Effects")}) {
    if (!panel || !panel->group())
      continue;
    QToolButton* button = panel->group()->groupLayout()->expanderButton();
    disconnect(button, &QToolButton::toggled, this, nullptr);
    connect(button, &QToolButton::toggled, this, [this, panel](bool expanded) { onEndPanelUnfolded(panel, expanded); });
  }
}

void PluginUI::fitPanelsToColumns(bool fold)
{
  watchEndPanels();
  const auto lineOf = [](DockPanel* panel) -> QWidget* {
    QWidget* line = panel && panel->group() ? panel->group()->parentWidget() : nullptr;
    return qobject_cast<Orbel::GUI::LineDock*>(line) && line->height() > 0 ? line : nullptr;
  };
  const auto overfull = [](const QWidget* line) { return heightAsked(line) > line->height(); };
  layOutNow();
  if (QWidget* line = lineOf(m_hintsPanel); line && overfull(line))
    m_hintsPanel->setPinned(true);
  if (!fold)
    return;
  for (DockPanel* panel : {m_navigatorPanel, findFilterPanel("Effects"), m_hintsPanel}) {
    if (QWidget* line = lineOf(panel); line && overfull(line)) {
      panel->group()->setMinimized(true);
      layOutNow();
    }
  }
}

void PluginUI::applyPanelMode(bool express, bool setMode, bool arrange)
{
  if (setMode) {
    isExpress = express;
    (express ? btnExpress : btnAdvanced)->setChecked(true);
    SetButtonModePalette(btnExpress);
    SetButtonModePalette(btnAdvanced);
    btnWorkspace->setVisible(!express);
    m_filter->SetViewOption(1, express);
  }
  if (!arrange)
    return;

  std::vector<DockPanel*> panels = allPanels();
  DockPanel* effects = findFilterPanel("Effects");
  m_presetsAction->setVisible(express);
  btnShowMask->setVisible(!express);
  for (int id : {Halvane::kMaskBrushTool, Halvane::kMaskEraserTool, Halvane::kSeparator2})
    if (QAction* action = m_filter->GetAction(id))
      action->setVisible(!express);

  if (express) {
    if (setMode) {
      saveDocking(QStringLiteral("AdvancedState"));
      if (m_toolPalette)
        m_toolPalette->hide();
      for (DockPanel* panel : panels)
        panel->hide();
    }
    resetPanelsSizeHint();
    Orbel::GUI::DockList::setDockDragEnabled(false);
    if (m_toolPalette) {
      addDockWidget(Orbel::GUI::DockLeft, m_toolPalette);
      m_toolPalette->show();
    }
    if (effects) {
      effects->setTabVisible(false);
      if (QWidget* widget = effects->widget()) {
        widget->setFixedWidth(240);
        widget->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
        Style::clearScaledSizes(widget, false);
        Style::scaleWidget(widget, false);
      }
      addDockPanelInNewLine(Orbel::GUI::DockLeft, effects);
      if (effects->group())
        effects->group()->setMinimized(false);
      effects->setVisible(showPresets);
    }
    m_navigatorPanel->setTabVisible(true);
    m_parametersPanel->setTabVisible(false);
    m_hintsPanel->setTabVisible(false);
    for (DockPanel* panel : {m_navigatorPanel, m_parametersPanel, m_hintsPanel}) {
      addDockPanel(Orbel::GUI::DockRight, panel);
      if (panel->group())
        panel->group()->setMinimized(false);
      panel->show();
    }
    return;
  }

  Orbel::GUI::DockList::setDockDragEnabled(true);
  if (m_toolPalette)
    m_toolPalette->setAllowedAreas(Orbel::GUI::DockAllAreas);
  if (effects) {
    effects->setTabVisible(true);
    if (QWidget* widget = effects->widget()) {
      widget->setMinimumWidth(0);
      widget->setMaximumWidth(16777215);
      widget->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
      Style::clearScaledSizes(widget, false);
    }
    effects->setVisible(true);
  }
  for (DockPanel* panel : {m_navigatorPanel, m_parametersPanel, m_hintsPanel})
    panel->setTabVisible(true);
  Orbel::GUI::ToolPalette* palettes[] = {m_toolPalette};
  const QString name = savedDockings().contains(QStringLiteral("AdvancedState")) ? QStringLiteral("AdvancedState")
                                                                                  : QStringLiteral("Panels");
  restoreDocking(name, panels.data(), int(panels.size()), palettes, m_toolPalette ? 1 : 0);
  watchEndPanels();
}

void PluginUI::doExpress()
{
  if (!isExpress)
    applyPanelMode(true, true, true);
}

void PluginUI::doAdvanced()
{
  if (isExpress)
    applyPanelMode(false, true, true);
}

void PluginUI::showPresetsTriggered(bool on)
{
  showPresets = on;
  if (DockPanel* effects = findFilterPanel("Effects"))
    effects->setVisible(on);
}
