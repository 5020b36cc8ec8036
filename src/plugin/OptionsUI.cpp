#include "plugin/OptionsUI.h"

#include "gui/ServerHold.h"
#include "style/ModernStyle.h"
#include "style/StyleCatalog.h"
#include "style/StyleScale.h"
#include "worker/OrbelApplication.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace Ui {

void OptionsUIClass::setupUi(QDialog* dialog)
{
  if (dialog->objectName().isEmpty())
    dialog->setObjectName(QStringLiteral("OptionsUIClass"));
  dialog->resize(420, 230);
  dialog->setMinimumWidth(420);

  verticalLayout = new QVBoxLayout(dialog);
  verticalLayout->setObjectName(QStringLiteral("verticalLayout"));

  gridLayout = new QGridLayout();
  gridLayout->setObjectName(QStringLiteral("gridLayout"));
  const auto addRow = [&](int row, QLabel*& label, const char* labelName, QComboBox*& combo, const char* comboName) {
    label = new QLabel(dialog);
    label->setObjectName(QLatin1String(labelName));
    gridLayout->addWidget(label, row, 0);
    combo = new QComboBox(dialog);
    combo->setObjectName(QLatin1String(comboName));
    combo->setMinimumWidth(130);
    gridLayout->addWidget(combo, row, 1);
  };
  addRow(0, langLabel, "langLabel", langCombo, "langCombo");
  addRow(1, scaleLabel, "scaleLabel", scaleCombo, "scaleCombo");
  addRow(2, themeLabel, "themeLabel", styleCombo, "styleCombo");
  gridLayout->setColumnStretch(2, 1);
  verticalLayout->addLayout(gridLayout);

  zoomLayout = new QHBoxLayout();
  zoomLayout->setObjectName(QStringLiteral("zoomLayout"));
  labelZoom = new QLabel(dialog);
  labelZoom->setObjectName(QStringLiteral("labelZoom"));
  zoomLayout->addWidget(labelZoom);
  btnZoomFit = new QRadioButton(dialog);
  btnZoomFit->setObjectName(QStringLiteral("btnZoomFit"));
  zoomLayout->addWidget(btnZoomFit);
  btnZoom100 = new QRadioButton(dialog);
  btnZoom100->setObjectName(QStringLiteral("btnZoom100"));
  zoomLayout->addWidget(btnZoom100);
  zoomLayout->addStretch();
  verticalLayout->addLayout(zoomLayout);

  chkLockTopPanel = new QCheckBox(dialog);
  chkLockTopPanel->setObjectName(QStringLiteral("chkLockTopPanel"));
  verticalLayout->addWidget(chkLockTopPanel);
  verticalLayout->addItem(new QSpacerItem(20, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));

  line = new QFrame(dialog);
  line->setObjectName(QStringLiteral("line"));
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);
  verticalLayout->addWidget(line);

  buttonLayout = new QHBoxLayout();
  buttonLayout->setObjectName(QStringLiteral("buttonLayout"));
  btnOk = new QPushButton(dialog);
  btnOk->setObjectName(QStringLiteral("btnOk"));
  btnOk->setDefault(true);
  buttonLayout->addWidget(btnOk);
  btnCancel = new QPushButton(dialog);
  btnCancel->setObjectName(QStringLiteral("btnCancel"));
  buttonLayout->addWidget(btnCancel);
  buttonLayout->addStretch();
  btnReset = new QPushButton(dialog);
  btnReset->setObjectName(QStringLiteral("btnReset"));
  buttonLayout->addWidget(btnReset);
  verticalLayout->addLayout(buttonLayout);

  retranslateUi(dialog);
  QMetaObject::connectSlotsByName(dialog);
}

void OptionsUIClass::retranslateUi(QDialog* dialog)
{
  dialog->setWindowTitle(tr("Options"));
  langLabel->setText(tr("Language"));
  scaleLabel->setText(tr("Interface Scale"));
  themeLabel->setText(tr("Interface Theme"));
  labelZoom->setText(tr("Initial Scale:"));
  btnZoomFit->setText(tr("Fit to view"));
  btnZoom100->setText(tr("100%"));
  chkLockTopPanel->setText(tr("Lock the Control Panel"));
  btnOk->setText(tr("OK"));
  btnCancel->setText(tr("Cancel"));
  btnReset->setText(tr("Default"));
}

} // namespace Ui

namespace Style = Orbel::Style;

namespace {

// Movable, with the icon, the title and a close button in the title bar.
constexpr int kDialogOptions = Orbel::GUI::FileOptionsDialog::Movable | Orbel::GUI::FileOptionsDialog::TitleIcon |
                               Orbel::GUI::FileOptionsDialog::TitleText | Orbel::GUI::FileOptionsDialog::CloseButton;

const QString kStyleKey = QStringLiteral("Style");
const QString kScaleKey = QStringLiteral("UIScale");
const QString kInitZoomKey = QStringLiteral("InitZoom");
const QString kLockPanelKey = QStringLiteral("Topbar/LockPanel");

} // namespace

OptionsUI::OptionsUI(QWidget* parent) : FileOptionsDialog(parent, kDialogOptions)
{
  ui.setupUi(this);
  adjustTitleMargin(ui.verticalLayout, TitleRoom);

  Orbel::OrbelApplication* application = Orbel::OrbelApplication::instance();
  if (application)
    application->fillLanguageCombo(ui.langCombo);
  Style::fillScaleCombo(ui.scaleCombo);
  Style::fillStyleCombo(ui.styleCombo);
  m_initialStyle = ui.styleCombo->currentData().toString();
  m_initialScale = ui.scaleCombo->currentData().toDouble();

  bool zoom100 = false;
  bool lockPanel = true;
  if (application) {
    const Orbel::SettingsGroupRW settings = application->settingsGroup(QString());
    zoom100 = settings.valueAs<bool>(kInitZoomKey, false);
    lockPanel = settings.valueAs<bool>(kLockPanelKey, true);
  }
  (zoom100 ? ui.btnZoom100 : ui.btnZoomFit)->setChecked(true);
  ui.chkLockTopPanel->setChecked(lockPanel);
}

void OptionsUI::retranslateUi()
{
  ui.retranslateUi(this);
}

void OptionsUI::on_btnOk_clicked()
{
  Orbel::OrbelApplication* application = Orbel::OrbelApplication::instance();
  if (application)
    application->switchLanguage(ui.langCombo->currentData().toString());

  const QString styleName = ui.styleCombo->currentData().toString();
  const double scale = ui.scaleCombo->currentData().toDouble();
  if (application) {
    Orbel::SettingsGroupRW settings = application->settingsGroup(QString());
    settings.setValue(kStyleKey, styleName);
    settings.setValue(kScaleKey, scale);
  }
  if (styleName != m_initialStyle || scale != m_initialScale)
    Style::setScale(Style::createStyle(styleName), scale);
  if (application) {
    Orbel::SettingsGroupRW settings = application->settingsGroup(QString());
    settings.setValue(kInitZoomKey, ui.btnZoom100->isChecked());
    settings.setValue(kLockPanelKey, ui.chkLockTopPanel->isChecked());
  }
  Orbel::GUI::withServerHeld([this] { accept(); });
}

void OptionsUI::on_btnCancel_clicked()
{
  Orbel::GUI::withServerHeld([this] { reject(); });
}

void OptionsUI::on_btnReset_clicked()
{
  ui.styleCombo->setCurrentIndex(
      ui.styleCombo->findData(Style::defaultStyleName(), Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive));
  ui.scaleCombo->setCurrentIndex(0);
  ui.btnZoomFit->setChecked(true);
  if (!Style::isModernStyle())
    ui.chkLockTopPanel->setChecked(true);
}
