#pragma once
#include <QString>
#include <optional>
#include <vector>

#include "boards/practice_themes.h"
#include "library/problem.h"

// The practice sets that ship with the app (layouts/practice/<theme>/, bundled with the layouts):
// collections of the library screen that live in no library folder and cannot be removed. Each
// set has a negative collection id, -1 for the first theme; its problems keep their library ids,
// so that their progress is kept as every library problem's.
namespace seki::qt {

struct PracticeSet {
    int id = 0;
    const boards::PracticeTheme* theme = nullptr;
    std::vector<library::LibraryProblem> problems;  // in the set's order, easiest first
};

class PracticeSets {
public:
    // Read once, when a screen first asks.
    const std::vector<PracticeSet>& Sets() const;
    const PracticeSet* Set(int id) const;
    // The set of a chapter (its letter); null when the chapter has none.
    const PracticeSet* OfChapter(char chapter) const;
    const library::LibraryProblem* Find(const std::string& problem_id) const;

    // The set's name: its chapter's title in the app's language (the catalogues' own entry).
    static QString Name(const PracticeSet& set);
    // A practice problem's question in the app's language, from the course's catalogue entry.
    static std::optional<QString> Question(const library::LibraryProblem& problem);
    // A comment of the problem's tree as the learner reads it: a practice problem's in the course's
    // translated captions (RIGHT says nothing, WRONG: gives its reason), any other as the file has it.
    static QString Comment(const library::LibraryProblem& problem, const std::string& text);

private:
    mutable std::optional<std::vector<PracticeSet>> sets_;
};

}  // namespace seki::qt
