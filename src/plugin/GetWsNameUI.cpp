#include "plugin/GetWsNameUI.h"

#include "style/DialogFlags.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace Ui {

void GetWsNameUIClass::setupUi(QDialog* dialog)
{
  if (dialog->objectName().isEmpty())
    dialog->setObjectName(QStringLiteral("GetWsNameUIClass"));
  dialog->resize(350, 73);
  dialog->setMinimumSize(350, 70);

  auto* layout = new QVBoxLayout(dialog);
  layout->setSpacing(0);
  layout->setContentsMargins(0, 0, 0, 0);

  auto* nameRow = new QHBoxLayout;
  nameRow->setSpacing(4);
  nameRow->setContentsMargins(9, 9, 9, 4);
  comboBox = new QComboBox(dialog);
  comboBox->setObjectName(QStringLiteral("comboBox"));
  comboBox->setEditable(true);
  comboBox->setMaxVisibleItems(30);
  comboBox->setInsertPolicy(QComboBox::NoInsert);
  comboBox->setIconSize(QSize(0, 0));
  nameRow->addWidget(comboBox);
  layout->addLayout(nameRow);

  auto* buttonRow = new QHBoxLayout;
  buttonRow->setSpacing(4);
  buttonRow->setContentsMargins(9, 6, 9, 9);
  buttonRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
  btnOk = new QPushButton(dialog);
  btnOk->setObjectName(QStringLiteral("btnOk"));
  btnOk->setDefault(true);
  buttonRow->addWidget(btnOk);
  btnCancel = new QPushButton(dialog);
  btnCancel->setObjectName(QStringLiteral("btnCancel"));
  buttonRow->addWidget(btnCancel);
  layout->addLayout(buttonRow);
  layout->addItem(new QSpacerItem(20, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));

  retranslateUi(dialog);
  QMetaObject::connectSlotsByName(dialog);
}

void GetWsNameUIClass::retranslateUi(QDialog* dialog)
{
  dialog->setWindowTitle(QCoreApplication::translate("GetWsNameUIClass", "Workspace Name"));
  btnOk->setText(QCoreApplication::translate("GetWsNameUIClass", "OK"));
  btnCancel->setText(QCoreApplication::translate("GetWsNameUIClass", "Cancel"));
}

} // namespace Ui

GetWsNameUI::GetWsNameUI(const QStringList& existing, QWidget* parent)
  : QDialog(parent, Orbel::Style::dialogWindowFlags())
  , names(existing)
{
  setupUi(this);
  comboBox->addItems(names);
  comboBox->setCurrentIndex(-1);
  comboBox->lineEdit()->setMaxLength(50);
}

GetWsNameUI::~GetWsNameUI()
{
  qDebug("~GetWsNameUI() exec\n");
}

QMessageBox::StandardButton GetWsNameUI::askToReplace(const QString&)
{
  return QMessageBox::question(this, QCoreApplication::translate("PluginUIClass", "Warning"),
                               QCoreApplication::translate("PluginUIClass", "Such workspace already is\nReplace contents?"),
                               QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
}

void GetWsNameUI::on_btnOk_clicked()
{
  const QString name = comboBox->currentText().simplified();
  if (name.isEmpty())
    return;
  if (names.contains(name)) {
    switch (askToReplace(name)) {
    case QMessageBox::Yes:
      break;
    case QMessageBox::No:
      reject();
      return;
    default:
      return;
    }
  }
  chosen = name;
  accept();
}

void GetWsNameUI::on_btnCancel_clicked()
{
  reject();
}
