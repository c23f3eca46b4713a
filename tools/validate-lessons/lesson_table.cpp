/*
 * Turns the lessons' table text into rows, putting each line through a cell count, a name test and
 * a duplicate test. A line that fails one leaves a message in errors and reading goes on, so one
 * run reports all bad lines and still yields the good rows.
 */
#include "tools/validate-lessons/lesson_table.h"

#include <cctype>
#include <set>
#include <sstream>

namespace seki::lessons {
namespace {

// A chapter letter and a board number from 1: "A1", "G2".
bool BoardName(const std::string& name) {
    // The cast keeps isupper defined for bytes above 127. "A0" and "A10" are both refused.
    return name.size() == 2 && std::isupper(static_cast<unsigned char>(name[0])) && name[1] >= '1' && name[1] <= '9';
}

}  // namespace

LessonTable ReadLessonTable(std::string_view text) {
    LessonTable table;
    std::set<std::string> seen;
    std::istringstream lines{std::string(text)};
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        std::istringstream cells(line);
        std::string name, outcome, extra;
        // Blank lines and # lines are skipped but still counted, so the reported number matches
        // the file.
        if (!(cells >> name) || name.starts_with('#')) continue;
        const std::string where = "lessons.txt:" + std::to_string(number) + ": ";
        if (!(cells >> outcome) || (cells >> extra)) {
            table.errors.push_back(where + "a row is a board's name and its outcome");
            continue;
        }
        if (!BoardName(name)) {
            table.errors.push_back(where + "\"" + name + "\" is no board name (a chapter letter and a number)");
            continue;
        }
        if (!seen.insert(name).second) {
            table.errors.push_back(where + name + " is listed twice");
            continue;
        }
        table.rows.push_back({name, outcome, number});
    }
    return table;
}

}  // namespace seki::lessons
