// validate-problems [--dir FOLDER] [--practice ROOT [--theme THEME] [--every-stone]] [FILE...]
// Checks problem files against the catalogue and the checks of layouts/problems/README.md; prints one
// line per violation and exits 1 when there is any.
#include <chrono>
#include <cmath>
#include <iostream>
#include <string>
#include <vector>

#include "tools/validate-problems/course.h"
#include "tools/validate-problems/practice.h"
#include "tools/validate-problems/reply_checks.h"
#include "tools/validate-problems/stone_check.h"
#include "tools/validate-problems/validator.h"

namespace {

constexpr const char* kUsage =
    "usage: validate-problems [--dir FOLDER] [FILE...]\n"
    "  FILE...          check these problem files (named <NAME>.sgf)\n"
    "  no FILE          check every catalogue row against FOLDER (default layouts/problems)\n"
    "  --practice ROOT  check the practice sets below ROOT (layouts/practice), their shapes against\n"
    "                   FOLDER's and each other's\n"
    "  --theme THEME    check only THEME's set, its shapes against all the others\n"
    "  --every-stone    take every stone of a practice file away in turn (every-stone-matters; slow\n"
    "                   where GNU Go's owl reads, the life-and-death sets)\n";

}  // namespace

int main(int argc, char** argv) {
    using namespace seki::validate;
    std::vector<std::string> files;
    std::string folder = "layouts/problems";
    std::string practice;
    std::string theme;
    bool every_stone = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--dir" && i + 1 < argc) {
            folder = argv[++i];
        } else if (arg == "--practice" && i + 1 < argc) {
            practice = argv[++i];
        } else if (arg == "--theme" && i + 1 < argc) {
            theme = argv[++i];
            if (!FindTheme(theme)) {
                std::cerr << "validate-problems: no practice theme " << theme << "\n" << kUsage;
                return 2;
            }
        } else if (arg == "--every-stone") {
            every_stone = true;
        } else if (arg == "--help" || arg == "-h") {
            std::cout << kUsage;
            return 0;
        } else if (arg.starts_with("-")) {
            std::cerr << "validate-problems: unknown option " << arg << "\n" << kUsage;
            return 2;
        } else {
            files.push_back(arg);
        }
    }

    std::vector<Violation> violations;
    // Practice shapes must be new to the course too: the course's files go first in the comparison.
    std::vector<std::string> compared;
    if (!practice.empty()) {
        compared = ListFolder(folder).files;
        violations = CheckThemeQuestions(folder);
        // The other themes' sets are compared for their shapes only: each set is read on its own.
        for (auto& file : PracticeFiles(practice))
            (theme.empty() || ThemeOfFile(file)->folder == theme ? files : compared).push_back(std::move(file));
    } else if (files.empty()) {
        FolderListing listing = ListFolder(folder);
        files = listing.files;
        violations = listing.missing;
        violations.insert(violations.end(), listing.extra.begin(), listing.extra.end());
    }

    std::string error;
    auto gtp = GtpClient::Start(error);
    if (!gtp) {
        std::cerr << "validate-problems: " << error << "\n";
        return 2;
    }
    Referee referee(*gtp);
    const auto start = std::chrono::steady_clock::now();
    for (const auto& v : violations) std::cout << v.Line() << "\n";
    for (const auto& file : files) {
        auto found = CheckFile(file, referee);
        // A stone is judged only in a problem that holds without it being taken away.
        if (found.empty() && !CheckEveryStoneMatters(file, every_stone, referee, *gtp, found, error)) {
            std::cerr << "validate-problems: " << error << "\n";
            return 2;
        }
        for (const auto& v : found) std::cout << v.Line() << "\n";
        std::cout.flush();
        violations.insert(violations.end(), found.begin(), found.end());
    }
    // Shapes and the order of the course are compared across the files checked together.
    compared.insert(compared.end(), files.begin(), files.end());
    auto across = CheckNoShapeTwice(compared);
    for (auto& v : CheckCourseOrder(files)) across.push_back(std::move(v));
    for (const auto& v : across) {
        std::cout << v.Line() << "\n";
        violations.push_back(v);
    }
    const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::cerr << "validate-problems: " << files.size() << " files checked in " << std::lround(seconds) << " s, "
              << violations.size() << " violations\n";
    return violations.empty() ? 0 : 1;
}
