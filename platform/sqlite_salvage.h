#pragma once
#include <filesystem>
#include <string>

#include "platform/sqlite_rows.h"

// A new store built beside a damaged one from what it still gives.
namespace seki::sqlite {

// Makes `target` (which must not exist) a complete store in one transaction:
// the prefs values already read from the damaged file, and every row of each
// table of the schema list that still reads from `damaged` (read only, past
// broken indexes). The file is whole and on disk once this returns
// SQLITE_OK; `why` tells a fault.
int BuildSalvaged(const std::filesystem::path& target, const std::filesystem::path& damaged, const Values& prefs,
                  std::string& why);

}  // namespace seki::sqlite
