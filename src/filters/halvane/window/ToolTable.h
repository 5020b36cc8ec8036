#pragma once
// The filter's tools and the bindings of their options to the widgets of the
// shared tool options panel. A binding holds an option's id, default and
// current value and the widget's range; it pushes the range and the value
// into the widget and reads the value back, whatever the widget's class
// (OrbelParam, OrbelParamDouble, OrbelSpinBox, OrbelSpinBoxDbl, QCheckBox,
// QComboBox, colorButton, PowerParam; any other widget is left alone).
//
// Switching tools reads the old tool's widgets, then applies the new tool's
// ranges and writes its values. GUI thread only.

#include <QCursor>
#include <QPointer>
#include <QVariant>
#include <QWidget>

#include <vector>

class QAction;

namespace Orbel::DataView {
class AbstractTool;
}

namespace Orbel::Document::Filters {

struct ToolOption
{
  // The pivot (of a PowerParam) is the minimum.
  ToolOption(int id, const QVariant& defaultValue, int minimum, int maximum);
  ToolOption(int id, const QVariant& defaultValue, int minimum, int maximum, int pivot);

  void ApplyRange() const;
  // With the widget's signals blocked, so that showing a value starts no
  // calculation; they are unblocked afterwards.
  void WriteWidget() const;
  // A widget of another class (or none) keeps the stored value.
  void ReadWidget();

  // Neither is owned; both read as null once the widget is gone.
  QPointer<QWidget> widget;
  QPointer<QWidget> companion;
  // Also the settings key of the value, as decimal text.
  int id;
  QVariant defaultValue;
  QVariant value;
  int minimum;
  int maximum;
  int pivot;
  double realMinimum = 0.0;
  double realMaximum = 1.0;
  int decimals = 2;
};

struct ToolEntry
{
  void ApplyRanges() const;
  void WriteWidgets() const;
  void ReadWidgets();
  // Values back to their defaults; the widgets are not touched.
  void ResetOptions();
  // The index of the first option with the id, or -1.
  int FindOption(int id) const;
  // The index of the first option bound to the widget (or having it as
  // companion), or -1.
  int FindOptionByWidget(const QWidget* w) const;
  // The action's text and status tip from the tool's name and hint, in the
  // current language; nothing for a separator.
  void TranslateAction() const;

  // Becomes the image window's tool when the entry is chosen; null for the
  // palette's separators. Not owned.
  DataView::AbstractTool* tool = nullptr;
  // The tool's checkable palette action. Not owned.
  QPointer<QAction> action;
  // The tool's name and its subgroup in the saved state; null for separators.
  const char* settingsName = nullptr;
  const char* hintName = nullptr;
  // Names and hints translate in "HalvaneTools"; otherwise the name in
  // "UndoRedo" and the hint in "DocumentTools".
  bool paletteContext = true;
  std::vector<ToolOption> options;
  int toolId = 0;
  QCursor cursor;
};

class ToolTable
{
public:
  int Count() const { return int(entries.size()); }
  // An index out of range gives an empty entry.
  ToolEntry& At(int index);
  const ToolEntry& At(int index) const;
  // The first entry with the tool number or the action, or -1.
  int IndexOfId(int toolId) const;
  int IndexOfAction(const QAction* action) const;
  // The first entry whose action is checked, or null.
  ToolEntry* Current();
  const ToolEntry* Current() const;

  std::vector<ToolEntry> entries;

private:
  ToolEntry fallback;
};

} // namespace Orbel::Document::Filters
