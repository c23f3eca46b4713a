// validate-lessons [--dir FOLDER]
// Proves the lines of the chapters' lessons against their table (layouts/lessons/README.md); prints
// one line per violation and exits 1 when there is any, 2 when GNU Go or the table cannot be read.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "tools/validate-lessons/lesson_checks.h"

int main(int argc, char** argv) {
    using namespace seki;
    std::string folder = "layouts/lessons";
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // As the last argument "--dir" has no value, so it falls through to the usage text and
        // exit 2. Given twice, the later folder wins.
        if (arg == "--dir" && i + 1 < argc) {
            folder = argv[++i];
        } else {
            std::cerr << "usage: validate-lessons [--dir FOLDER]   (default layouts/lessons)\n";
            return arg == "--help" || arg == "-h" ? 0 : 2;
        }
    }
    // Binary mode may leave a carriage return at a line's end; the table reader's >> drops it as
    // white space.
    std::ifstream in(std::filesystem::path(folder) / "lessons.txt", std::ios::binary);
    if (!in) {
        std::cerr << "validate-lessons: cannot read " << folder << "/lessons.txt\n";
        return 2;
    }
    std::stringstream text;
    text << in.rdbuf();
    const lessons::LessonTable table = lessons::ReadLessonTable(text.str());
    std::string error;
    // Declared before the referee built from it, so it is destroyed after the referee.
    auto gtp = validate::GtpClient::Start(error);
    if (!gtp) {
        std::cerr << "validate-lessons: " << error << "\n";
        return 2;
    }
    validate::Referee referee(*gtp);
    int violations = 0;
    // Bad table lines count as violations but do not stop the run: the rows that did parse are
    // still checked below.
    for (const auto& line : table.errors) {
        std::cout << line << "\n";
        ++violations;
    }
    // Captures the count by reference, so the folder check and each board check add to the one
    // total that sets the exit code.
    auto report = [&](const std::vector<validate::Violation>& found) {
        for (const auto& v : found) std::cout << v.Line() << "\n";
        violations += static_cast<int>(found.size());
    };
    report(lessons::CheckLessonFolder(folder, table));
    for (const auto& row : table.rows) {
        const auto path = std::filesystem::path(folder) / (row.name + ".sgf");
        // A row without its file is left to the folder check above.
        if (std::filesystem::exists(path)) report(lessons::CheckLessonBoard(path.string(), row, referee));
    }
    // The summary goes to stderr, which leaves stdout with the violation lines alone.
    std::cerr << "validate-lessons: " << table.rows.size() << " boards checked, " << violations << " violations\n";
    return violations == 0 ? 0 : 1;
}
