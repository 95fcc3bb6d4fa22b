#pragma once

namespace sangrix {

// A write past the system's limit on the size of a file (ulimit -f) ends
// the program by default, halfway through the file it was writing, with the
// temporary file left beside it. Ignored, the write fails with EFBIG and the
// write-back reports it, leaving the file as it was. Called once, at start.
void IgnorarSenalDeLimiteDeTamano();

}  // namespace sangrix
