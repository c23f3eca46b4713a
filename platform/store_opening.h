#pragma once
#include <cstddef>
#include <string>

namespace seki {

// How the preference store opened, for the app to tell the user once.
struct StoreOpening {
    // Why no write of this session will be kept, if none will.
    enum class Unsaved { No, ReadOnly, DiskFull, InUse, PathTooLong, Refused, Unusable };

    std::string folder;  // the data folder
    Unsaved unsaved = Unsaved::No;
    std::string kept_as;           // where a store that could not be used was moved; empty: none was
    std::size_t carried_over = 0;  // values read from that store into the new one
};

}  // namespace seki
