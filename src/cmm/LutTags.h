#pragma once
// The LUT tag types (lut8, lut16, lutAtoB, lutBtoA), read into a cLUT. The
// tag handler table calls these for the LUT signatures.

#include <QtGlobal>

namespace Orbel::CMM {

struct TagIOContext;

// A new cLUT, or null with the stream status set on failure.
void* ReadLUTTag(const TagIOContext& context, quint32 size);
// Frees a cLUT made by ReadLUTTag; null is allowed.
void ReleaseLUTTag(void* data);

} // namespace Orbel::CMM
