/*
 * Lists problem files on standard output and turns the number returned into the exit status.
 */
#include "app/check_problems.h"

#include <iostream>
#include <memory>

#include "app/qt_log.h"
#include "library/check_listing.h"
#include "platform/sqlite_preference_store.h"

namespace seki::qt {

int CheckProblems(const CommandLine& options) {
    std::vector<std::filesystem::path> paths;
    for (const auto& path : options.paths) paths.emplace_back(path.toStdString());
    QtLog log;
    std::unique_ptr<SqlitePreferenceStore> store;
    library::SolvedLookup solved;
    // Stays empty without a data folder; otherwise the lookup holds a reference to `store`, which
    // is declared first and so outlives it.
    if (!options.data_dir.isEmpty()) {
        store = std::make_unique<SqlitePreferenceStore>(options.data_dir.toStdString(), log);
        solved = [&store](const std::string& id) -> std::optional<bool> {
            return store->Library().Progress(id).solved;
        };
    }
    return library::WriteCheckListing(paths, solved, std::cout) > 0 ? 0 : 1;
}

}  // namespace seki::qt
