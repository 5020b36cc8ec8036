#include "gui/OrbelToolButtonStyle.h"

#include <QApplication>
#include <QStyleOptionToolButton>

void OrbelToolButtonStyle::drawComplexControl(ComplexControl control,
                                              const QStyleOptionComplex* option,
                                              QPainter* painter, const QWidget* widget) const
{
  if (control != CC_ToolButton) {
    QApplication::style()->drawComplexControl(control, option, painter, widget);
    return;
  }
  const auto* tool = qstyleoption_cast<const QStyleOptionToolButton*>(option);
  if (!tool)
    return;

  const QRect button = QCommonStyle::subControlRect(CC_ToolButton, tool, SC_ToolButton, widget);
  const QRect menu = QCommonStyle::subControlRect(CC_ToolButton, tool, SC_ToolButtonMenu, widget);
  const State state = tool->state;

  if (tool->subControls & SC_ToolButton) {
    QIcon::Mode mode = QIcon::Normal;
    if (!(state & State_Enabled))
      mode = QIcon::Disabled;
    else if ((state & State_AutoRaise) && (state & State_MouseOver))
      mode = QIcon::Active;
    const QIcon::State iconState = (state & (State_Sunken | State_On)) ? QIcon::On : QIcon::Off;
    const QSize size = tool->iconSize.boundedTo(tool->rect.size());
    const QPixmap pixmap = tool->icon.pixmap(size, mode, iconState);
    drawItemPixmap(painter, button, Qt::AlignCenter, pixmap);
  }

  if (tool->subControls & SC_ToolButtonMenu) {
    QStyleOption arrow;
    arrow.palette = tool->palette;
    arrow.rect = menu;
    arrow.state = state;
    if ((state & State_AutoRaise) && !(state & (State_Enabled | State_MouseOver)))
      arrow.state &= ~State_Raised;
    if (tool->activeSubControls & SC_ToolButtonMenu)
      arrow.state |= State_Sunken;
    if (arrow.state & (State_Raised | State_Sunken | State_On))
      drawPrimitive(PE_IndicatorButtonDropDown, &arrow, painter, widget);
    drawPrimitive(PE_IndicatorArrowDown, &arrow, painter, widget);
  }

  if (!tool->text.isEmpty())
    drawItemText(painter, button, Qt::AlignCenter, tool->palette, state & State_Enabled,
                 tool->text, QPalette::ButtonText);
}
