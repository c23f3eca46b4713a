#pragma once
#include <string_view>

// What a node's comment says of the move it follows, in the words problem
// files use: "RIGHT" (often at the end), "CHOICE", and the usual words for
// correct and wrong of the nine languages the app speaks.
namespace seki::library {

enum class Saying {
    Nothing,
    Right,
    Wrong,
    Choice,  // every reply at this node is fine
};

Saying JudgeComment(std::string_view comment);

}  // namespace seki::library
