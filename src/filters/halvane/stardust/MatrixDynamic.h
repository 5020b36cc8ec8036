#pragma once
// A dense row-major matrix that owns its elements; the star-dust shape masks
// are square ones of doubles 0..1.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Orbel {

template <typename T>
class MatrixBase {
public:
  virtual ~MatrixBase() = default;

  int32_t width = 0;
  int32_t height = 0;
  T* data = nullptr; // element (x, y) is data[y * width + x]

  T& at(int x, int y) { return data[static_cast<size_t>(y) * width + x]; }
  const T& at(int x, int y) const { return data[static_cast<size_t>(y) * width + x]; }
  size_t elementCount() const { return static_cast<size_t>(width) * static_cast<size_t>(height); }

protected:
  MatrixBase() = default;
  MatrixBase(const MatrixBase&) = default;
  MatrixBase& operator=(const MatrixBase&) = default;
};

template <typename T>
class MatrixDynamic : public MatrixBase<T> {
public:
  MatrixDynamic() = default;
  MatrixDynamic(const MatrixDynamic& other) : MatrixBase<T>(other), storage(other.storage) { rebind(); }
  MatrixDynamic(MatrixDynamic&& other) noexcept : MatrixBase<T>(other), storage(std::move(other.storage)) {
    rebind();
    other.width = other.height = 0;
    other.storage.clear();
    other.rebind();
  }
  MatrixDynamic& operator=(const MatrixDynamic& other) {
    if (this != &other) {
      MatrixBase<T>::operator=(other);
      storage = other.storage;
      rebind();
    }
    return *this;
  }
  MatrixDynamic& operator=(MatrixDynamic&& other) noexcept {
    if (this != &other) {
      MatrixBase<T>::operator=(other);
      storage = std::move(other.storage);
      rebind();
      other.width = other.height = 0;
      other.storage.clear();
      other.rebind();
    }
    return *this;
  }

  // Gives the matrix exactly w x h elements (the tail dropped, new ones
  // value-initialised) and keeps the existing ones as they are.
  void resize(int32_t w, int32_t h) {
    this->width = w > 0 ? w : 0;
    this->height = h > 0 ? h : 0;
    storage.resize(this->elementCount());
    rebind();
  }

  void fill(const T& value) { std::fill(storage.begin(), storage.end(), value); }

  std::vector<T> storage;

private:
  void rebind() { this->data = storage.empty() ? nullptr : storage.data(); }
};

} // namespace Orbel
