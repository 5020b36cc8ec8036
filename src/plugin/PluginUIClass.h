#pragma once
// The plug-in window's form: the top bar with its command buttons above the
// image window, built in code as a generated form would build it. The set-up
// makes the widget tree with its object names and static settings on the
// window and sets the texts; icons, connections and docking are the
// window's. Styles and the hot keys find the widgets by their object names,
// so those names are fixed.
//
// A plain record of pointers: not valid before setupUi has run; every widget
// belongs to its Qt parent. GUI thread only.

#include <QCoreApplication>

class QFrame;
class QHBoxLayout;
class QMainWindow;
class QStackedWidget;
class QTextEdit;
class QToolButton;
class QVBoxLayout;
class QWidget;

namespace Orbel::DataView {
class ImageWindow;
class Navigator;
} // namespace Orbel::DataView

namespace Orbel::GUI {
class RollupBar;
}

namespace Ui {

class PluginUIClass
{
  // tr() looks up the form's own context, which is also where the
  // catalogue tools file its texts.
  Q_DECLARE_TR_FUNCTIONS(PluginUIClass)

public:
  // Builds the widgets with the window as their top (named
  // "PluginUIClass", 800 x 500 at least), sets the texts and connects the
  // window's on_<object>_<signal> slots by name. The central widget is
  // made, not installed: the window places it.
  void setupUi(QWidget* window);
  // The texts of the form in the context "PluginUIClass".
  void retranslateUi(QWidget* window);

  QWidget* centralWidget_plugin;
  QVBoxLayout* verticalLayout_3;
  Orbel::GUI::RollupBar* topRollup;
  QFrame* serviceTopPanel;
  QHBoxLayout* hboxLayout;
  QFrame* click_me_off;
  QToolButton* btnLink;
  QFrame* fileButtonsFrame;
  QHBoxLayout* hboxLayout1;
  QToolButton* btnNewImage;
  QToolButton* btnFileLoad;
  QToolButton* btnFileSave;
  QToolButton* btnPrint;
  QFrame* frameUndoRedo;
  QHBoxLayout* horizontalLayout_2;
  QHBoxLayout* horizontalLayout;
  QToolButton* btnUndo;
  QToolButton* btnRedo;
  QToolButton* btnShowBack;
  QToolButton* btnShowMask;
  QToolButton* btnShowEfft;
  QVBoxLayout* verticalLayout_4;
  QToolButton* btnTopbarMaxi;
  QWidget* spacerWidget;
  QToolButton* btnTopbarMini;
  QFrame* frame;
  QVBoxLayout* verticalLayout_2;
  QHBoxLayout* rightButtonsLayout;
  QVBoxLayout* expressModeLayout;
  QToolButton* btnExpress;
  QToolButton* btnAdvanced;
  QFrame* frameWorkspace;
  QHBoxLayout* horizontalLayout_3;
  QToolButton* btnWorkspace;
  QToolButton* btnOK;
  QToolButton* btnInfo;
  QToolButton* btnHelp;
  QToolButton* btnOption;
  QFrame* topLine;
  QStackedWidget* stackedMainView;
  QWidget* pageMainView;
  QVBoxLayout* verticalLayout;
  QHBoxLayout* hboxLayout2;
  Orbel::DataView::ImageWindow* mainView;
  Orbel::DataView::Navigator* mainNavigator;
  QTextEdit* PLtextInfo;
  QWidget* pageNewDoc;
};

} // namespace Ui
