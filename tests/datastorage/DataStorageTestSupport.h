#pragma once
// Helpers of the pixel storage tests.

#include "datastorage/CpuSimdLevel.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <sys/mman.h>

#include <cstddef>
#include <ostream>
#include <cstdint>
#include <vector>

namespace DataStorageTest {

// Forces the scalar path (or lets the probe decide) for one scope.
class ScalarForced
{
public:
  explicit ScalarForced(bool forced) : previous_(Orbel::DataStorage::isScalarPathForced())
  {
    Orbel::DataStorage::setScalarPathForced(forced);
  }
  ~ScalarForced() { Orbel::DataStorage::setScalarPathForced(previous_); }
  ScalarForced(const ScalarForced&) = delete;
  ScalarForced& operator=(const ScalarForced&) = delete;

private:
  bool previous_;
};

// Collects the messages of the "lib.ds" category while it lives.
class LogCapture
{
public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  // "critical: text", "debug: text", ...
  QStringList messages() const;

private:
  QtMessageHandler previous_;
};

// A byte buffer whose data() starts `offset` bytes after a 64-byte boundary.
class Buffer
{
public:
  Buffer(std::size_t bytes, std::size_t offset, unsigned char fill = 0xA5)
    : storage_(bytes + offset + 64, fill)
  {
    auto base = reinterpret_cast<std::uintptr_t>(storage_.data());
    start_ = std::size_t((64 - (base & 63)) & 63) + offset;
    size_ = bytes;
  }
  unsigned char* data() { return storage_.data() + start_; }
  std::size_t size() const { return size_; }
  // The bytes after data() + size(), which nothing may write.
  bool tailIntact(unsigned char fill = 0xA5) const
  {
    for (std::size_t i = start_ + size_; i < storage_.size(); ++i)
      if (storage_[i] != fill)
        return false;
    return true;
  }

private:
  std::vector<unsigned char> storage_;
  std::size_t start_ = 0;
  std::size_t size_ = 0;
};

// Memory that faults on any access: a plane passed as this shows that a
// kernel never reads it.
class NoAccessPages
{
public:
  explicit NoAccessPages(std::size_t bytes) : size_((bytes + 4095) & ~std::size_t(4095))
  {
    void* p = mmap(nullptr, size_, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    data_ = p == MAP_FAILED ? nullptr : p;
  }
  ~NoAccessPages()
  {
    if (data_)
      munmap(data_, size_);
  }
  NoAccessPages(const NoAccessPages&) = delete;
  NoAccessPages& operator=(const NoAccessPages&) = delete;
  // Page-aligned; null when the mapping failed.
  void* data() const { return data_; }

private:
  std::size_t size_;
  void* data_ = nullptr;
};

} // namespace DataStorageTest

// Readable failure output for Qt strings.
inline void PrintTo(const QString& s, std::ostream* os)
{
  *os << '"' << s.toStdString() << '"';
}

inline void PrintTo(const QStringList& list, std::ostream* os)
{
  *os << '{';
  for (const QString& s : list) {
    PrintTo(s, os);
    *os << ' ';
  }
  *os << '}';
}
