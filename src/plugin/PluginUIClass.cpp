#include "plugin/PluginUIClass.h"

#include "dataview/ImageWindow.h"
#include "dataview/Navigator.h"
#include "gui/RollupBar.h"

#include <QCoreApplication>
#include <QFont>
#include <QFrame>
#include <QHBoxLayout>
#include <QMetaObject>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace Ui {

namespace {

template <typename W> W* make(QWidget* parent, const char* name)
{
  W* w = new W(parent);
  w->setObjectName(QLatin1String(name));
  return w;
}

template <typename L> L* makeLayout(QWidget* parent, const char* name, int spacing)
{
  L* l = parent ? new L(parent) : new L;
  l->setObjectName(QLatin1String(name));
  l->setSpacing(spacing);
  l->setContentsMargins(0, 0, 0, 0);
  return l;
}

QToolButton* makeButton(QWidget* parent, const char* name)
{
  QToolButton* b = make<QToolButton>(parent, name);
  b->setFocusPolicy(Qt::NoFocus);
  b->setAutoRaise(true);
  return b;
}

QToolButton* makeCheckable(QWidget* parent, const char* name, bool checked)
{
  QToolButton* b = makeButton(parent, name);
  b->setCheckable(true);
  b->setChecked(checked);
  return b;
}

// The two mode buttons: text only, Verdana 11 pt.
QToolButton* makeModeButton(QWidget* parent, const char* name, bool checked)
{
  QToolButton* b = makeCheckable(parent, name, checked);
  b->setToolButtonStyle(Qt::ToolButtonTextOnly);
  b->setMinimumHeight(24);
  QFont font(QStringLiteral("Verdana"), 11);
  font.setStyleStrategy(QFont::PreferAntialias);
  b->setFont(font);
  return b;
}

} // namespace

void PluginUIClass::setupUi(QWidget* window)
{
  if (window->objectName().isEmpty())
    window->setObjectName(QStringLiteral("PluginUIClass"));
  window->resize(800, 500);
  window->setMinimumSize(800, 500);

  centralWidget_plugin = make<QWidget>(window, "centralWidget_plugin");
  verticalLayout_3 = makeLayout<QVBoxLayout>(centralWidget_plugin, "verticalLayout_3", 0);

  topRollup = new Orbel::GUI::RollupBar(centralWidget_plugin, 0, nullptr);
  topRollup->setObjectName(QStringLiteral("topRollup"));
  topRollup->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  topRollup->setMinimumHeight(16);
  verticalLayout_3->addWidget(topRollup);

  serviceTopPanel = make<QFrame>(centralWidget_plugin, "serviceTopPanel");
  serviceTopPanel->setMinimumSize(600, 50);
  serviceTopPanel->setMaximumHeight(50);
  hboxLayout = makeLayout<QHBoxLayout>(serviceTopPanel, "hboxLayout", 0);
  hboxLayout->setContentsMargins(0, 0, 10, 0);

  click_me_off = make<QFrame>(serviceTopPanel, "click_me_off");
  click_me_off->setFixedWidth(4);
  click_me_off->setFrameShape(QFrame::NoFrame);
  click_me_off->setFrameShadow(QFrame::Plain);
  hboxLayout->addWidget(click_me_off);

  btnLink = makeButton(serviceTopPanel, "btnLink");
  btnLink->setFixedSize(50, 50);
  btnLink->setIconSize(QSize(44, 44));
  hboxLayout->addWidget(btnLink);

  fileButtonsFrame = make<QFrame>(serviceTopPanel, "fileButtonsFrame");
  hboxLayout1 = makeLayout<QHBoxLayout>(fileButtonsFrame, "hboxLayout1", 8);
  hboxLayout1->setContentsMargins(6, 0, 8, 0);
  btnNewImage = makeButton(fileButtonsFrame, "btnNewImage");
  btnFileLoad = makeButton(fileButtonsFrame, "btnFileLoad");
  btnFileSave = makeButton(fileButtonsFrame, "btnFileSave");
  btnPrint = makeButton(fileButtonsFrame, "btnPrint");
  for (QToolButton* b : {btnNewImage, btnFileLoad, btnFileSave, btnPrint})
    hboxLayout1->addWidget(b);
  fileButtonsFrame->hide();
  hboxLayout->addWidget(fileButtonsFrame);

  frameUndoRedo = make<QFrame>(serviceTopPanel, "frameUndoRedo");
  horizontalLayout_2 = makeLayout<QHBoxLayout>(frameUndoRedo, "horizontalLayout_2", 4);
  horizontalLayout = makeLayout<QHBoxLayout>(nullptr, "horizontalLayout", 0);
  btnUndo = makeButton(frameUndoRedo, "btnUndo");
  btnRedo = makeButton(frameUndoRedo, "btnRedo");
  horizontalLayout->addWidget(btnUndo);
  horizontalLayout->addWidget(btnRedo);
  horizontalLayout_2->addLayout(horizontalLayout);
  btnShowBack = makeCheckable(frameUndoRedo, "btnShowBack", true);
  btnShowMask = makeCheckable(frameUndoRedo, "btnShowMask", true);
  btnShowEfft = makeCheckable(frameUndoRedo, "btnShowEfft", true);
  for (QToolButton* b : {btnShowBack, btnShowMask, btnShowEfft})
    horizontalLayout_2->addWidget(b);
  hboxLayout->addWidget(frameUndoRedo);

  verticalLayout_4 = makeLayout<QVBoxLayout>(nullptr, "verticalLayout_4", 0);
  btnTopbarMaxi = makeButton(serviceTopPanel, "btnTopbarMaxi");
  btnTopbarMaxi->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  verticalLayout_4->addWidget(btnTopbarMaxi);
  spacerWidget = make<QWidget>(serviceTopPanel, "spacerWidget");
  QSizePolicy spread(QSizePolicy::Expanding, QSizePolicy::Expanding);
  spread.setHorizontalStretch(100);
  spacerWidget->setSizePolicy(spread);
  verticalLayout_4->addWidget(spacerWidget);
  btnTopbarMini = makeButton(serviceTopPanel, "btnTopbarMini");
  btnTopbarMini->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  verticalLayout_4->addWidget(btnTopbarMini);
  hboxLayout->addLayout(verticalLayout_4);

  frame = make<QFrame>(serviceTopPanel, "frame");
  frame->setFixedWidth(500);
  frame->setFrameShape(QFrame::NoFrame);
  frame->setFrameShadow(QFrame::Raised);
  verticalLayout_2 = makeLayout<QVBoxLayout>(frame, "verticalLayout_2", 0);
  rightButtonsLayout = makeLayout<QHBoxLayout>(nullptr, "rightButtonsLayout", 0);
  expressModeLayout = makeLayout<QVBoxLayout>(nullptr, "expressModeLayout", 0);
  btnExpress = makeModeButton(frame, "btnExpress", false);
  btnAdvanced = makeModeButton(frame, "btnAdvanced", true);
  expressModeLayout->addWidget(btnExpress);
  expressModeLayout->addWidget(btnAdvanced);
  rightButtonsLayout->addLayout(expressModeLayout);
  frameWorkspace = make<QFrame>(frame, "frameWorkspace");
  frameWorkspace->setMinimumSize(40, 40);
  horizontalLayout_3 = makeLayout<QHBoxLayout>(frameWorkspace, "horizontalLayout_3", 6);
  btnWorkspace = makeButton(frameWorkspace, "btnWorkspace");
  horizontalLayout_3->addWidget(btnWorkspace);
  rightButtonsLayout->addWidget(frameWorkspace);
  btnOK = makeButton(frame, "btnOK");
  rightButtonsLayout->addWidget(btnOK);
  rightButtonsLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
  btnInfo = makeButton(frame, "btnInfo");
  btnHelp = makeButton(frame, "btnHelp");
  btnOption = makeButton(frame, "btnOption");
  for (QToolButton* b : {btnInfo, btnHelp, btnOption})
    rightButtonsLayout->addWidget(b);
  verticalLayout_2->addLayout(rightButtonsLayout);
  hboxLayout->addWidget(frame);
  verticalLayout_3->addWidget(serviceTopPanel);

  topLine = make<QFrame>(centralWidget_plugin, "topLine");
  topLine->setFrameShape(QFrame::HLine);
  topLine->setFrameShadow(QFrame::Plain);
  topLine->setMaximumHeight(0);
  verticalLayout_3->addWidget(topLine);

  stackedMainView = make<QStackedWidget>(centralWidget_plugin, "stackedMainView");
  stackedMainView->setFrameShape(QFrame::NoFrame);
  pageMainView = make<QWidget>(stackedMainView, "pageMainView");
  verticalLayout = makeLayout<QVBoxLayout>(pageMainView, "verticalLayout", 0);
  hboxLayout2 = makeLayout<QHBoxLayout>(nullptr, "hboxLayout2", 0);
  mainView = new Orbel::DataView::ImageWindow(pageMainView);
  mainView->setObjectName(QStringLiteral("mainView"));
  mainView->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  mainNavigator = new Orbel::DataView::Navigator(mainView);
  mainNavigator->setObjectName(QStringLiteral("mainNavigator"));
  mainNavigator->setMinimumSize(200, 180);
  PLtextInfo = make<QTextEdit>(mainView, "PLtextInfo");
  PLtextInfo->setMinimumHeight(40);
  PLtextInfo->setFrameShape(QFrame::NoFrame);
  PLtextInfo->setReadOnly(true);
  hboxLayout2->addWidget(mainView);
  verticalLayout->addLayout(hboxLayout2);
  stackedMainView->addWidget(pageMainView);
  pageNewDoc = make<QWidget>(stackedMainView, "pageNewDoc");
  stackedMainView->addWidget(pageNewDoc);
  verticalLayout_3->addWidget(stackedMainView);

  retranslateUi(window);
  QMetaObject::connectSlotsByName(window);
}

void PluginUIClass::retranslateUi(QWidget* window)
{
  window->setWindowTitle(tr("Halvane"));
  btnNewImage->setToolTip(tr("New image"));
  btnNewImage->setStatusTip(tr("BTN_CREATE_HINT"));
  btnShowBack->setToolTip(tr("Show/Hide background"));
  btnShowBack->setStatusTip(tr("btnShowBackground_HINT"));
  btnShowMask->setToolTip(tr("Show/Hide protective mask"));
  btnShowMask->setStatusTip(tr("btnShowProtective_HINT"));
  btnShowEfft->setToolTip(tr("Show/Hide effect"));
  btnShowEfft->setStatusTip(tr("btnShowEffect_HINT"));
  btnExpress->setStatusTip(tr("btnExpress_HINT"));
  btnExpress->setText(tr("Express"));
  btnAdvanced->setStatusTip(tr("btnAdvanced_HINT"));
  btnAdvanced->setText(tr("Advanced"));
  btnWorkspace->setToolTip(tr("Load/Save Workspace"));
  btnWorkspace->setStatusTip(tr("btnWorkspace_HINT"));
}

} // namespace Ui
