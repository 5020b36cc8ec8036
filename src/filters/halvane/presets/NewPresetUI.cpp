#include "filters/halvane/presets/NewPresetUI.h"

#include "style/DialogFlags.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>
#include <QStandardItem>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtDebug>

namespace Ui {

void NewPresetUIClass::setupUi(QDialog* dialog)
{
  if (dialog->objectName().isEmpty())
    dialog->setObjectName(QStringLiteral("NewPresetUIClass"));
  dialog->resize(500, 108);
  dialog->setMinimumSize(500, 100);

  verticalLayout_2 = new QVBoxLayout(dialog);
  verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
  verticalLayout_2->setSpacing(0);
  verticalLayout_2->setContentsMargins(0, 0, 0, 0);

  verticalLayout = new QVBoxLayout();
  verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
  verticalLayout->setSpacing(4);
  verticalLayout->setContentsMargins(9, 9, 9, 6);
  gridLayout = new QGridLayout();
  gridLayout->setObjectName(QStringLiteral("gridLayout"));
  gridLayout->setSpacing(6);

  labelGroup = new QLabel(dialog);
  labelGroup->setObjectName(QStringLiteral("labelGroup"));
  gridLayout->addWidget(labelGroup, 0, 0);
  comboBox = new QComboBox(dialog);
  comboBox->setObjectName(QStringLiteral("comboBox"));
  comboBox->setMaxVisibleItems(30);
  comboBox->setIconSize(QSize(0, 0));
  gridLayout->addWidget(comboBox, 0, 1, 1, 2);
  labelPreset = new QLabel(dialog);
  labelPreset->setObjectName(QStringLiteral("labelPreset"));
  gridLayout->addWidget(labelPreset, 1, 0);
  lineEdit = new QLineEdit(dialog);
  lineEdit->setObjectName(QStringLiteral("lineEdit"));
  lineEdit->setMaxLength(256);
  gridLayout->addWidget(lineEdit, 1, 1);
  btnFile = new QToolButton(dialog);
  btnFile->setObjectName(QStringLiteral("btnFile"));
  gridLayout->addWidget(btnFile, 1, 2);
  verticalLayout->addLayout(gridLayout);
  verticalLayout_2->addLayout(verticalLayout);

  line = new QFrame(dialog);
  line->setObjectName(QStringLiteral("line"));
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);
  verticalLayout_2->addWidget(line);

  hboxLayout = new QHBoxLayout();
  hboxLayout->setObjectName(QStringLiteral("hboxLayout"));
  hboxLayout->setSpacing(4);
  hboxLayout->setContentsMargins(9, 6, 9, 9);
  hboxLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
  btnSave = new QPushButton(dialog);
  btnSave->setObjectName(QStringLiteral("btnSave"));
  btnSave->setDefault(true);
  hboxLayout->addWidget(btnSave);
  btnCancel = new QPushButton(dialog);
  btnCancel->setObjectName(QStringLiteral("btnCancel"));
  hboxLayout->addWidget(btnCancel);
  verticalLayout_2->addLayout(hboxLayout);
  verticalLayout_2->addItem(new QSpacerItem(20, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));

  QWidget::setTabOrder(comboBox, lineEdit);
  QWidget::setTabOrder(lineEdit, btnFile);
  QWidget::setTabOrder(btnFile, btnSave);
  QWidget::setTabOrder(btnSave, btnCancel);

  retranslateUi(dialog);
  QMetaObject::connectSlotsByName(dialog);
}

void NewPresetUIClass::retranslateUi(QDialog* dialog)
{
  dialog->setWindowTitle(QCoreApplication::translate("NewPresetUIClass", "Save Effect"));
  labelGroup->setText(QCoreApplication::translate("NewPresetUIClass", "Group"));
  labelPreset->setText(QCoreApplication::translate("NewPresetUIClass", "File Path"));
  btnFile->setText(QStringLiteral("..."));
  btnSave->setText(QCoreApplication::translate("NewPresetUIClass", "Save"));
  btnCancel->setText(QCoreApplication::translate("NewPresetUIClass", "Cancel"));
}

} // namespace Ui

namespace Orbel::Document::Filters {

namespace {

QString withXmlSuffix(QString path)
{
  if (!path.endsWith(QLatin1String(".xml"), Qt::CaseInsensitive))
    path += QLatin1String(".xml");
  return path;
}

void showAtEnd(QLineEdit* edit, const QString& text)
{
  edit->setText(text);
  edit->setCursorPosition(edit->text().size());
}

} // namespace

NewPresetUI::NewPresetUI(QWidget* parent) : QDialog(parent, Style::dialogWindowFlags())
{
  ui.setupUi(this);
}

NewPresetUI::~NewPresetUI()
{
  qDebug("~NewPresetUI() exec\n");
}

void NewPresetUI::fillControls()
{
  ui.comboBox->clear();
  for (QStandardItem* item : groups)
    ui.comboBox->addItem(item ? item->text() : QString());
  ui.comboBox->setCurrentIndex(groupIndex);
  showAtEnd(ui.lineEdit, filePath);
}

void NewPresetUI::on_btnFile_clicked()
{
  const QString filter = QCoreApplication::translate("Halvane", "XML document") + QLatin1String(" (*.xml)");
  QString path = QFileDialog::getSaveFileName(this, QCoreApplication::translate("Halvane", "Save path choosing"),
                                              filePath, filter, nullptr, QFileDialog::DontConfirmOverwrite)
                     .simplified();
  if (path.isEmpty())
    return;
  showAtEnd(ui.lineEdit, withXmlSuffix(path));
}

void NewPresetUI::on_btnSave_clicked()
{
  QString text = ui.lineEdit->text().simplified();
  if (text.isEmpty())
    return;
  text = withXmlSuffix(text).replace(QLatin1Char('\\'), QLatin1Char('/'));
  filePath.replace(QLatin1Char('\\'), QLatin1Char('/'));
  const QChar slash(QLatin1Char('/'));
  if (!text.contains(slash) && filePath.contains(slash))
    text = filePath.left(filePath.lastIndexOf(slash)) + slash + text;

  const QFileInfo info(text);
  const bool exists = info.exists();
  const QString result = exists ? info.canonicalFilePath() : info.absoluteFilePath();
  if (ui.lineEdit->text() != result)
    showAtEnd(ui.lineEdit, result);
  if (exists &&
      QMessageBox::question(this, QCoreApplication::translate("PluginUIClass", "Warning"),
                            QCoreApplication::translate("PluginUIClass", "To replace file's content by current state ?"),
                            QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
    return;
  filePath = result;
  groupIndex = ui.comboBox->currentIndex();
  accept();
}

void NewPresetUI::on_btnCancel_clicked()
{
  reject();
}

} // namespace Orbel::Document::Filters
