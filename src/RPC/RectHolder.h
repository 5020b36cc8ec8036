#pragma once
// The image rectangles the filter asks for through the record (input,
// output, mask) and the record's pointers into them.

namespace Orbel::Glue {

// Sends the output rectangle back to the host when it must go now (always
// with force); true when nothing had to be sent or the send succeeded.
bool saveOutRectData(bool force);

} // namespace Orbel::Glue

// Loads the three rectangles the record asks for and points the record at
// them; false when one of them cannot be served.
bool fixPointers();
