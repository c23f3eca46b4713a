#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/small_file.h"
#include "platform/translator.h"

// Why a file or a problem of it is left out, in words the library screen shows in the app's
// language and the log and --check-problems write in English.
namespace seki::library {

// A text marked with SEKI_TEXT (the catalogues translate it) whose places %1, %2, ... the values
// fill: names, numbers, and the SGF reader's or the system's own English words where they give them.
struct Reason {
    std::string_view text;  // empty: nothing is wrong
    std::vector<std::string> values;

    bool empty() const { return text.empty(); }
    std::string In(const Translator& texts) const;
    std::string English() const { return In(EnglishTexts::Instance()); }
};

// Someone else's words (the system's, for a file that cannot be read), shown as they are.
Reason AsGiven(std::string words);

// The limits' reasons (library/limits.h), a file that gave no text, and a collection read whole
// that the store refused.
Reason TooManyNodes();
Reason Unread(const SmallFile& file);
Reason StoreRefused();

// One line of what was left out: the file as the learner named it, the problem's number in it
// (0: the whole file), and why. "file: problem 2: reason", or "file: reason".
struct SkipLine {
    std::string file;
    int number = 0;
    Reason reason;

    std::string In(const Translator& texts) const;
    std::string English() const { return In(EnglishTexts::Instance()); }
};

}  // namespace seki::library
