#pragma once
// The drawing variants a widget asks for through its "orbelShape" property,
// shared by the code that sets them and the styles that draw them. Compared
// exactly, with case.

namespace Orbel::Style::Shape {

constexpr char None[] = "None";
constexpr char ToolType[] = "ToolType";
constexpr char ToolButton[] = "ToolButton";
constexpr char AboutButton[] = "AboutButton";
constexpr char PushLeft[] = "PushLeft";
constexpr char PushRight[] = "PushRight";
constexpr char PushWrapText[] = "PushWrapText";
constexpr char TopBar[] = "TopBar";
constexpr char ToolBar[] = "ToolBar";
constexpr char RoundedBox[] = "RoundedBox";
constexpr char RoundedFill[] = "RoundedFill";
constexpr char RoundedFillBack[] = "RoundedFillBack";
constexpr char ScrollMini[] = "ScrollMini";
constexpr char ScrollMidi[] = "ScrollMidi";
constexpr char ScrollOver[] = "ScrollOver";
constexpr char BorderOver[] = "BorderOver";
constexpr char BorderNone[] = "BorderNone";
constexpr char IconMenu[] = "IconMenu";

// Not shapes: boolean properties of their own that the modern style reads.
constexpr char SpinBoxDownArrow[] = "SpinBoxDownArrow";
constexpr char RectangularPushButton[] = "RectangularPushButton";

} // namespace Orbel::Style::Shape
