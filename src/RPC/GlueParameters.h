#pragma once
// The scripting parameters the filter writes during Start, sent to the host
// after it.

// True when the filter opened a write descriptor during the selector.
bool glueParametersWritten();
// Sends the written parameters; false when they could not be serialised.
bool write_parameters_to_host();
// Forgets both parameter lists and the last text read.
void glueReleaseParameters();
