#pragma once
// The view's side of a tool. This form holds what the document uses of it:
// attaching and detaching, and the navigator bookkeeping.

namespace Orbel::DataView {

class ImageWindow;
class Navigator;

class AbstractTool
{
public:
  AbstractTool() = default;
  AbstractTool(const AbstractTool&) = delete;
  AbstractTool& operator=(const AbstractTool&) = delete;
  virtual ~AbstractTool();

  virtual void Attach(ImageWindow* window);
  virtual void Detach();
  virtual void SetNavigator(Navigator* navigator);
  virtual void ClearNavigator();

  Navigator* navigator = nullptr;
  ImageWindow* window = nullptr;
};

} // namespace Orbel::DataView
