#pragma once
#include <QString>

#include "app/command_line.h"

namespace seki::qt {

// seki --export-progress FILE and --import-progress FILE on the data folder:
// the exit status (0 done, 1 refused or failed), with a line on standard
// output for what was done and on standard error for why not.
int RunProgressCommand(const CommandLine& options, const QString& data_dir);

}  // namespace seki::qt
