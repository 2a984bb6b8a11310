// The process's share of open files, made ready before a run.
#pragma once

namespace qvx {

// Raises the soft limit of open files to the hard one and grows the
// descriptor table at once to the size a run may use (at most 16,384).
// Cheapest before the process starts its first thread; harmless to call
// again. Errors are ignored: a run then works within what it has.
void prepare_open_files();

}  // namespace qvx
