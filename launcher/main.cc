// patchhost: the web launcher of the patch updater. It takes no
// command-line arguments.
#include "launcher/startup.h"

int main() { qvx::launcher::runLauncher(); }
