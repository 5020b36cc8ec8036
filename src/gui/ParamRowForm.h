#pragma once
// The form shared by the parameter rows: a caption line (caption, unit label,
// spin box) above a slider.

#include <QString>

class QAbstractSpinBox;
class QFrame;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;
class OrbelSlider;

namespace Orbel::GUI::Detail {

struct ParamRowForm
{
  QVBoxLayout* outerLayout = nullptr;
  QHBoxLayout* captionLine = nullptr;
  QLabel* label = nullptr;
  QLabel* labelSuffix = nullptr;
  QHBoxLayout* boxHolder = nullptr;
  OrbelSlider* slider = nullptr;
};

// Lays the row out around its spin box (made by the caller, any parent) and
// names the parts; the row takes rowName only when it has no name yet.
ParamRowForm buildParamRow(QFrame* row, QAbstractSpinBox* box, const char* rowName, const char* outerLayoutName);

// Calls f with the object's signals blocked, then restores their former state.
template <class Object, class F>
void blocked(Object* object, F&& f)
{
  const bool was = object->blockSignals(true);
  f(object);
  object->blockSignals(was);
}

} // namespace Orbel::GUI::Detail
