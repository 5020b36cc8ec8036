#pragma once
// The options dialog of the plug-in window: interface language, scale and
// theme, the image's initial zoom and the lock of the top control panel.
// OK writes the choices into the settings and installs a changed style at
// once; Cancel and the title bar's close button write nothing.

#include "gui/FileOptionsDialog.h"

#include <QCoreApplication>

class QCheckBox;
class QComboBox;
class QDialog;
class QFrame;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QRadioButton;
class QVBoxLayout;

namespace Ui {

class OptionsUIClass
{
  // tr() looks up the form's own context, which is also where the
  // catalogue tools file its texts.
  Q_DECLARE_TR_FUNCTIONS(OptionsUIClass)

public:
  void setupUi(QDialog* dialog);
  void retranslateUi(QDialog* dialog);

  QVBoxLayout* verticalLayout = nullptr;
  QGridLayout* gridLayout = nullptr;
  QLabel* langLabel = nullptr;
  QComboBox* langCombo = nullptr;
  QLabel* scaleLabel = nullptr;
  QComboBox* scaleCombo = nullptr;
  QLabel* themeLabel = nullptr;
  QComboBox* styleCombo = nullptr;
  QHBoxLayout* zoomLayout = nullptr;
  QLabel* labelZoom = nullptr;
  QRadioButton* btnZoomFit = nullptr;
  QRadioButton* btnZoom100 = nullptr;
  QCheckBox* chkLockTopPanel = nullptr;
  QFrame* line = nullptr;
  QHBoxLayout* buttonLayout = nullptr;
  QPushButton* btnOk = nullptr;
  QPushButton* btnCancel = nullptr;
  QPushButton* btnReset = nullptr;
};

} // namespace Ui

class OptionsUI : public Orbel::GUI::FileOptionsDialog
{
  Q_OBJECT

public:
  explicit OptionsUI(QWidget* parent);

  void retranslateUi();

  // What the theme and scale combos showed when the dialog opened.
  QString initialStyleName() const { return m_initialStyle; }
  double initialScale() const { return m_initialScale; }

  Ui::OptionsUIClass ui;

private slots:
  void on_btnOk_clicked();
  void on_btnCancel_clicked();
  void on_btnReset_clicked();

private:
  QString m_initialStyle;
  double m_initialScale = 0;
};
