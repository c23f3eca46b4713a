#pragma once
#include <cstddef>

// What keeps a hostile problem file harmless.
namespace seki::library {

constexpr std::size_t kMaxFileBytes = 16u << 20;
constexpr int kMaxNodes = 100000;  // in one problem
constexpr int kMaxDepth = 1000;    // moves in one line
// A problem with no setup and a main line this long is a game record.
constexpr int kGameRecordMoves = 30;

}  // namespace seki::library
