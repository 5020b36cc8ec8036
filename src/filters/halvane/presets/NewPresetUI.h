#pragma once
// The "Save Effect" dialog: the user picks the preset group that receives a
// new preset and the path of its file. The owner sets groups, groupIndex and
// filePath, calls fillControls and runs the dialog; only when it returns
// Accepted are groupIndex and filePath the choice. The dialog checks and
// normalises the path and asks before an existing file is replaced; it
// writes nothing.

#include <QDialog>
#include <QList>
#include <QString>

class QComboBox;
class QFrame;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QStandardItem;
class QToolButton;
class QVBoxLayout;

namespace Ui {

class NewPresetUIClass
{
public:
  void setupUi(QDialog* dialog);
  void retranslateUi(QDialog* dialog);

  QVBoxLayout* verticalLayout_2 = nullptr;
  QVBoxLayout* verticalLayout = nullptr;
  QGridLayout* gridLayout = nullptr;
  QLabel* labelGroup = nullptr;
  QComboBox* comboBox = nullptr;
  QLabel* labelPreset = nullptr;
  QLineEdit* lineEdit = nullptr;
  QToolButton* btnFile = nullptr;
  QFrame* line = nullptr;
  QHBoxLayout* hboxLayout = nullptr;
  QPushButton* btnSave = nullptr;
  QPushButton* btnCancel = nullptr;
};

} // namespace Ui

namespace Orbel::Document::Filters {

class NewPresetUI : public QDialog
{
  Q_OBJECT

public:
  explicit NewPresetUI(QWidget* parent = nullptr);
  ~NewPresetUI() override;

  // Puts the members into the controls.
  void fillControls();

  QList<QStandardItem*> groups; // not owned
  int groupIndex = 0;
  QString filePath;

  Ui::NewPresetUIClass ui;

private slots:
  void on_btnFile_clicked();
  void on_btnSave_clicked();
  void on_btnCancel_clicked();
};

} // namespace Orbel::Document::Filters
