#pragma once
// The light-effect filter's control form: the widgets of its five panel
// frames ("Elements", "Element properties", the master panel, "Effects" and
// "Tool Options"), built in code as a generated form would build them. The
// set-up makes the widget tree with its object names and static settings on
// a holder widget and sets the texts; ranges, values, items and connections
// are the panel builder's. Other code and the styles find the widgets by
// their object names, so those names are fixed.
//
// A plain record of pointers: not valid before setupUi has run; every
// widget belongs to its Qt parent. GUI thread only.

#include <QCoreApplication>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolButton;
class QTreeView;
class QVBoxLayout;
class QWidget;
class OrbelParam;
class PowerParam;
class colorButton;
namespace Orbel::GUI {
class ButtonRowLayout;
}

namespace Ui {

class HalvaneUIClass
{
  // tr() looks up the form's own context, which is also where the
  // catalogue tools file its texts.
  Q_DECLARE_TR_FUNCTIONS(HalvaneUIClass)

public:
  // Builds every widget below on the holder (the five frames as its direct
  // children), sets the texts and makes the first star-dust page current.
  // The holder is named "HalvaneUIClass" when it has no name and sized
  // 672 x 630.
  void setupUi(QWidget* holder);
  // Sets every text of the form in the translation context
  // "HalvaneUIClass"; the three placeholder texts are the set-up's and stay
  // untranslated.
  void retranslateUi(QWidget* holder);

  // Panel "Elements".
  QFrame* grpElementList;
  QVBoxLayout* grpElementListLayout;
  QLabel* presetFilename;
  QListWidget* elementListW;
  QFrame* frameListTools;
  QHBoxLayout* frameListToolsLayout;
  QHBoxLayout* listButtonsLayout;
  QToolButton* btnListNew;
  QToolButton* btnListCopy;
  QToolButton* btnListDown;
  QToolButton* btnListUp;
  QToolButton* btnListDel;
  QPushButton* btnListClear;

  // Panel "Element properties".
  QFrame* grpElementOptF;
  QVBoxLayout* grpElementOptFLayout;
  QFrame* grpElementOpt;
  QVBoxLayout* grpElementOptLayout;
  QLabel* elementName;
  QGroupBox* boxGeometry;
  QVBoxLayout* boxGeometryLayout;
  OrbelParam* itemOffset;
  PowerParam* itemScale;
  OrbelParam* itemAngle;
  QGroupBox* boxColorParam;
  QVBoxLayout* boxColorParamLayout;
  OrbelParam* itemOpacity;
  QFrame* itemModeW;
  QHBoxLayout* itemModeWLayout;
  QLabel* itemModeLabel;
  QComboBox* itemMode;
  OrbelParam* itemBright;
  QFrame* itemColorW;
  QHBoxLayout* itemColorWLayout;
  QLabel* itemColorLabel;
  QLabel* itemHeatLabel;
  colorButton* itemHeatColor;
  QLabel* itemGlowLabel;
  colorButton* itemGlowColor;
  QGroupBox* boxItemParam;
  QVBoxLayout* boxItemParamLayout;
  QFrame* frameItemOpt;
  // Receives the selected element kind's own parameter rows.
  QVBoxLayout* frameItemOptLayout;
  QLabel* labelMessage;
  QHBoxLayout* itemResetLayout;
  QPushButton* itemReset;

  // The master panel.
  QFrame* frameBaseUI;
  QVBoxLayout* frameBaseUILayout;
  QVBoxLayout* masterColumnLayout;
  OrbelParam* rootOpacity;
  QFrame* rootModeW;
  QHBoxLayout* rootModeWLayout;
  QLabel* rootModeLabel;
  QComboBox* rootMode;
  OrbelParam* rootBright;
  QFrame* globColorW;
  QHBoxLayout* globColorWLayout;
  QLabel* globColorLabel;
  QLabel* globHeatLabel;
  colorButton* globHeatColor;
  QLabel* globGlowLabel;
  colorButton* globGlowColor;
  QFrame* line;
  QFrame* toolsDefaultsFrame_2;
  Orbel::GUI::ButtonRowLayout* toolsDefaultsFrame_2Layout;
  QPushButton* rootReset_1;
  QPushButton* rootReset_2;

  // Panel "Effects".
  QFrame* grpPresetsMgr;
  QVBoxLayout* grpPresetsMgrLayout;
  QCheckBox* checkLockPosition;
  QTreeView* treePresets;
  QFrame* framePresetBtns;
  QHBoxLayout* framePresetBtnsLayout;
  QToolButton* btnPresetMode;
  QToolButton* btnPresetAll;
  QToolButton* btnPresetLoad;
  QToolButton* btnPresetSave;
  QToolButton* btnPresetImp;
  QToolButton* btnPresetRen;
  QToolButton* btnPresetGrp;
  QToolButton* btnPresetDel;

  // Panel "Tool Options".
  QFrame* grpToolOption;
  QVBoxLayout* grpToolOptionLayout;
  QGroupBox* boxToolOption;
  QVBoxLayout* boxToolOptionLayout;
  PowerParam* toolsPenSize;
  OrbelParam* toolsPenHard;
  OrbelParam* toolsPenOpacity;
  OrbelParam* toolsPenSpace;
  QGroupBox* boxDustLayer;
  QVBoxLayout* boxDustLayerLayout;
  OrbelParam* dustOpacity;
  QFrame* dustModeW;
  QHBoxLayout* dustModeWLayout;
  QLabel* dustModeLabel;
  QComboBox* dustMode;
  QGroupBox* boxDustOption;
  QVBoxLayout* boxDustOptionLayout;
  QFrame* frameDustType;
  QHBoxLayout* frameDustTypeLayout;
  QComboBox* dustType;
  QVBoxLayout* dustTypeColumnLayout;
  QFrame* itemColorW_2;
  QHBoxLayout* itemColorW_2Layout;
  QLabel* dustColorLabel;
  colorButton* dustBaseColor;
  OrbelParam* dustBaseSize;
  QTabWidget* tabDustOpt;
  QWidget* tabDustBase;
  QVBoxLayout* tabDustBaseLayout;
  OrbelParam* dustBaseAngle;
  OrbelParam* dustPower;
  OrbelParam* dustColorDisp;
  OrbelParam* dustSizeDisp;
  OrbelParam* dustAngleDisp;
  QWidget* tabDustKind;
  QVBoxLayout* tabDustKindLayout;
  QFrame* frameDustRing;
  QHBoxLayout* frameDustRingLayout;
  QLabel* dustRingLabel;
  QComboBox* dustRing;
  OrbelParam* dustHCreamy;
  OrbelParam* dustCnLight;
  OrbelParam* dustPattern;
  OrbelParam* dustCurves;
  QFrame* toolsDefaultsFrame;
  QVBoxLayout* toolsDefaultsFrameLayout;
  QHBoxLayout* toolResetLayout;
  QPushButton* toolReset;
  QGroupBox* boxMaskOption;
  QVBoxLayout* boxMaskOptionLayout;
  QHBoxLayout* maskColorRowLayout;
  QRadioButton* opColor;
  colorButton* maskColor;
  QRadioButton* opChess;
  OrbelParam* maskAlpha;
};

} // namespace Ui
