// The light-effect filter's texts in the interface language: everything the
// form's own retranslation does not reach is set again from its source text
// when the language changes.

#include "filters/halvane/controller/Halvane.h"

#include "filters/halvane/elements/ElementNumbers.h"
#include "filters/halvane/window/HalvaneUIClass.h"
#include "filters/halvane/presets/PresetItemRoles.h"
#include "gui/OrbelParam.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <QToolButton>

namespace Orbel::Document::Filters {

using namespace ns_Halvane;

namespace {

// Item roles of the element list (as the list's builder sets them).
constexpr int kRetranslateKindRole = Qt::UserRole;
constexpr int kRetranslateNumberRole = Qt::UserRole + 1;
// The source text of a choice item is kept beside its shown text.
constexpr int kChoiceSourceRole = Qt::UserRole + 1;

QString translated(const char* context, const QString& source)
{
  const QByteArray utf8 = source.toUtf8();
  return QCoreApplication::translate(context, utf8.constData());
}

// A context action made from a tool button shows the button's (translated)
// tool tip; the one owned by the panel itself gets `ownText`.
void retextContextActions(QWidget* panel, const QString& ownText)
{
  for (QAction* action : panel->actions()) {
    QObject* parent = action->parent();
    if (auto* button = qobject_cast<QToolButton*>(parent))
      action->setText(button->toolTip());
    else if (parent == panel && !ownText.isNull())
      action->setText(ownText);
  }
}

} // namespace

QString Halvane::BlendModeName(int mode)
{
  static const char* const kNames[] = {
      QT_TRANSLATE_NOOP("HalvaneUIClass", "Normal"),  QT_TRANSLATE_NOOP("HalvaneUIClass", "Plus"),
      QT_TRANSLATE_NOOP("HalvaneUIClass", "Multiply"), QT_TRANSLATE_NOOP("HalvaneUIClass", "Screen"),
      QT_TRANSLATE_NOOP("HalvaneUIClass", "Overlay"), QT_TRANSLATE_NOOP("HalvaneUIClass", "Lighten"),
      QT_TRANSLATE_NOOP("HalvaneUIClass", "Pass Through"),
  };
  if (mode < kBlendNormal || mode > kBlendPassThrough)
    return QString();
  return QCoreApplication::translate("HalvaneUIClass", kNames[mode - kBlendNormal]);
}

void Halvane::RetranslatePanelTitles()
{
  if (!mainPanel)
    return;
  Ui::HalvaneUIClass& f = *ui;
  f.grpElementList->setWindowTitle(QCoreApplication::translate("HalvaneUIClass", "Elements"));
  f.grpElementOptF->setWindowTitle(QCoreApplication::translate("HalvaneUIClass", "Element properties"));
  f.grpPresetsMgr->setWindowTitle(QCoreApplication::translate("HalvaneUIClass", "Effects"));
  f.grpToolOption->setWindowTitle(QCoreApplication::translate("HalvaneUIClass", "Tool Options"));
}

void Halvane::Retranslate()
{
  ThreadFilterUI::Retranslate();

  if (mainPanel) {
    Ui::HalvaneUIClass& f = *ui;
    f.retranslateUi(panelHolder);

    for (QComboBox* box : {f.rootMode, f.itemMode, f.dustMode}) {
      for (int i = 0; i < box->count(); ++i) {
        // Separators have no text and keep none.
        if (!box->itemText(i).isEmpty())
          box->setItemText(i, BlendModeName(box->itemData(i).toInt()));
      }
    }

    {
      // A new text is no change of the user's: the list's slots stay out.
      const QSignalBlocker quiet(f.elementListW);
      for (int i = 0; i < f.elementListW->count(); ++i) {
        QListWidgetItem* item = f.elementListW->item(i);
        item->setText(ElementDisplayName(kindNames.value(item->data(kRetranslateKindRole).toInt()),
                                         item->data(kRetranslateNumberRole).toInt()));
      }
    }

    if (QMenu* menu = f.btnListNew->menu()) {
      for (QAction* action : menu->actions())
        action->setText(translated("LightElements", kindNames.value(action->data().toInt())));
    }

    if (QMenu* menu = f.btnPresetMode->menu()) {
      for (QAction* action : menu->actions()) {
        const int mode = action->data().toInt();
        if (mode == 2)
          action->setText(QCoreApplication::translate("LightElements", "Small icon"));
        else if (mode == 3)
          action->setText(QCoreApplication::translate("LightElements", "Large icon"));
      }
    }

    if (CurrentElementIndex() < 0) {
      f.elementName->setText(QCoreApplication::translate("LightElements", "No Element Selected"));
    } else {
      if (const QListWidgetItem* item = f.elementListW->currentItem())
        f.elementName->setText(item->text());
      for (int k = 0; k < panelKind.params.size() && k < paramWidgets.size(); ++k) {
        const LightElementParam& p = panelKind.params[k];
        QWidget* widget = paramWidgets[k];
        if (!widget)
          continue;
        const QString caption = QCoreApplication::translate("LightElementParams", p.name);
        switch (p.type) {
        case kParamInt:
        case kParamReal:
          static_cast<OrbelParam*>(widget)->setText(caption);
          break;
        case kParamFraction:
          static_cast<OrbelParamDouble*>(widget)->setText(caption);
          break;
        case kParamSwitch:
          static_cast<QCheckBox*>(widget)->setText(caption);
          break;
        case kParamColor:
        case kParamChoice: {
          const QString labelName =
              QStringLiteral("%1_%2_label").arg(p.type).arg(QString::fromUtf8(p.name));
          if (auto* label = f.frameItemOpt->findChild<QLabel*>(labelName))
            label->setText(caption);
          if (p.type == kParamChoice) {
            auto* box = static_cast<QComboBox*>(widget);
            for (int i = 0; i < box->count(); ++i)
              box->setItemText(i, translated("LightElementParams", box->itemData(i, kChoiceSourceRole).toString()));
          }
          break;
        }
        default:
          break;
        }
      }
    }

    retextContextActions(f.grpElementList, QString());
    retextContextActions(f.grpPresetsMgr, QCoreApplication::translate("HalvaneUIClass", "Move To"));
  }

  if (transformResetMenu) {
    static const char* const kResets[] = {
        QT_TRANSLATE_NOOP("HalvaneUIClass", "Reset Transform"), QT_TRANSLATE_NOOP("HalvaneUIClass", "Reset Scale"),
        QT_TRANSLATE_NOOP("HalvaneUIClass", "Reset Position"), QT_TRANSLATE_NOOP("HalvaneUIClass", "Reset Aspect"),
        QT_TRANSLATE_NOOP("HalvaneUIClass", "Reset Angle"),
    };
    for (QAction* action : transformResetMenu->actions()) {
      bool ok = false;
      const int data = action->data().toInt(&ok);
      if (ok && data >= 1 && data <= 5)
        action->setText(QCoreApplication::translate("HalvaneUIClass", kResets[data - 1]));
    }
  }

  for (const ToolEntry& entry : toolTable.entries)
    entry.TranslateAction();

  if (presetModel) {
    for (int row = 0; row < presetModel->rowCount(); ++row) {
      QStandardItem* item = presetModel->item(row);
      if (!item || item->isEditable() || item->data(PresetItemKindRole).toInt() != 1)
        continue;
      const QStringList parts = item->data(PresetItemDataRole).toString().split(QLatin1Char('$'), Qt::SkipEmptyParts);
      if (parts.size() < 2)
        continue;
      item->setText(translated("HalvanePresets", parts[1]));
    }
  }

  if (mainPanel) {
    static const struct
    {
      const char* source;
      const char* disambiguation;
    } kRingFills[] = {
        QT_TRANSLATE_NOOP3("HalvaneUIClass", "No", "Ring Type"),
        QT_TRANSLATE_NOOP3("HalvaneUIClass", "Ring 1", "Ring Type"),
        QT_TRANSLATE_NOOP3("HalvaneUIClass", "ring 2", "Ring Type"),
    };
    QComboBox* ring = ui->dustRing;
    for (int i = 0; i < 3 && i < ring->count(); ++i)
      ring->setItemText(i, QCoreApplication::translate("HalvaneUIClass", kRingFills[i].source,
                                                       kRingFills[i].disambiguation));
  }

  RetranslatePanelTitles();
}

} // namespace Orbel::Document::Filters
