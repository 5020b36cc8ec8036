#pragma once
// The dialog that asks for the name of a work space to save: an editable
// list of the existing names; an existing name is replaced only after a
// question.

#include <QDialog>
#include <QMessageBox>
#include <QString>
#include <QStringList>

class QComboBox;
class QPushButton;

namespace Ui {

class GetWsNameUIClass
{
public:
  QComboBox* comboBox = nullptr;
  QPushButton* btnOk = nullptr;
  QPushButton* btnCancel = nullptr;

  void setupUi(QDialog* dialog);
  void retranslateUi(QDialog* dialog);
};

} // namespace Ui

class GetWsNameUI : public QDialog, public Ui::GetWsNameUIClass
{
  Q_OBJECT

public:
  // The names are held by reference and must outlive the dialog.
  GetWsNameUI(const QStringList& names, QWidget* parent);
  ~GetWsNameUI() override;

  // Set when OK succeeded; empty before.
  QString chosenName() const { return chosen; }

public slots:
  void on_btnOk_clicked();
  void on_btnCancel_clicked();

protected:
  // Yes, No or Cancel to replacing the work space of that name.
  virtual QMessageBox::StandardButton askToReplace(const QString& name);

private:
  const QStringList& names;
  QString chosen;
};
