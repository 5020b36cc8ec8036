#pragma once
// The program's own exceptions: a failure carrying an integer code, and the
// cancellation of an operation by the user. Thrown inside a selector and
// caught last by the filter's entry point.

namespace Orbel {

class OrbelException
{
public:
  explicit OrbelException(int code) : m_code(code) {}
  int code() const { return m_code; }

private:
  int m_code;
};

class OrbelOperationCanceled
{
};

} // namespace Orbel
