#pragma once
// Integer and float rectangles and points of the pixel code. Right and bottom
// are exclusive: (0, 0, 64, 64) is one tile.

#include <algorithm>

namespace Orbel {
namespace Detail {

template<class T>
struct PointT
{
  T x = T();
  T y = T();

  constexpr PointT() = default;
  constexpr PointT(T x_, T y_) : x(x_), y(y_) {}

  friend constexpr bool operator==(const PointT& a, const PointT& b) { return a.x == b.x && a.y == b.y; }
  friend constexpr bool operator!=(const PointT& a, const PointT& b) { return !(a == b); }
};

template<class T>
struct SizeT
{
  T width = T();
  T height = T();

  constexpr SizeT() = default;
  constexpr SizeT(T w, T h) : width(w), height(h) {}

  friend constexpr bool operator==(const SizeT& a, const SizeT& b) { return a.width == b.width && a.height == b.height; }
  friend constexpr bool operator!=(const SizeT& a, const SizeT& b) { return !(a == b); }
};

template<class T>
struct RectT
{
  T left = T();
  T top = T();
  T right = T();
  T bottom = T();

  constexpr RectT() = default;
  constexpr RectT(T l, T t, T r, T b) : left(l), top(t), right(r), bottom(b) {}

  constexpr T width() const { return right - left; }
  constexpr T height() const { return bottom - top; }
  constexpr bool isEmpty() const { return left >= right || top >= bottom; }
  constexpr bool contains(T x, T y) const { return x >= left && x < right && y >= top && y < bottom; }

  // The larger left and top, the smaller right and bottom (may be empty).
  constexpr RectT intersected(const RectT& o) const
  {
    return RectT(std::max(left, o.left), std::max(top, o.top), std::min(right, o.right),
                 std::min(bottom, o.bottom));
  }
  // The bounding rectangle of both, empty ones included as they are.
  constexpr RectT bounding(const RectT& o) const
  {
    return RectT(std::min(left, o.left), std::min(top, o.top), std::max(right, o.right),
                 std::max(bottom, o.bottom));
  }
  constexpr RectT translated(T dx, T dy) const { return RectT(left + dx, top + dy, right + dx, bottom + dy); }

  friend constexpr bool operator==(const RectT& a, const RectT& b)
  {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
  }
  friend constexpr bool operator!=(const RectT& a, const RectT& b) { return !(a == b); }
};

} // namespace Detail

// The point and size values of the views' signals and the document's
// view-related records.
using DPoint = Detail::PointT<double>;
using IPoint = Detail::PointT<int>;
using ISize = Detail::SizeT<int>;

} // namespace Orbel
