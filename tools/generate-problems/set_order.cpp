/*
 * Grades the problems of one theme's folder and numbers them again from the easiest. It works in
 * stages: read and grade everything, sort, change the names in memory, then remove the old files
 * and write the new ones. A file that cannot be graded or renamed ends the run with status 2
 * before the folder is touched.
 */
#include "tools/generate-problems/set_order.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

#include "tools/generate-problems/grade.h"

namespace seki::generate {
namespace {

namespace fs = std::filesystem;

// Holds the whole text, because the original is removed before its new file is written.
struct SetFile {
    fs::path path;
    std::string text;
    Grade grade;
};

// The text with its game name changed: none when the file does not name itself once.
std::optional<std::string> Renamed(std::string text, const std::string& from, const std::string& to) {
    const std::string old = "GN[" + from + "]";
    const auto at = text.find(old);
    // A second match would leave it open which one is the game name, so the search goes on just
    // past the first.
    if (at == std::string::npos || text.find(old, at + 1) != std::string::npos) return std::nullopt;
    return text.replace(at, old.size(), "GN[" + to + "]");
}

}  // namespace

// Index 0 gives "01", 9 gives "10" and 99 gives "100": the padding stops at two digits.
std::string Numbered(const validate::PracticeTheme& theme, std::size_t i) {
    std::string number = std::to_string(i + 1);
    if (number.size() < 2) number.insert(0, "0");
    return std::string(theme.folder) + "-" + number;
}

int Regrade(const validate::PracticeTheme& theme, const std::string& root, validate::GtpClient& gtp) {
    const fs::path folder = fs::path(root) / theme.folder;
    std::vector<fs::path> paths;
    // A theme without a folder counts as an empty set and ends with status 0.
    if (fs::is_directory(folder))
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.path().extension() == ".sgf") paths.push_back(entry.path());
    // Directory order is unspecified; sorting makes grading, and the first failure reported,
    // follow the file names.
    std::sort(paths.begin(), paths.end());
    validate::Referee referee(gtp);
    std::vector<SetFile> files;
    for (const auto& path : paths) {
        std::ifstream in(path, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::string error;
        auto grade = GradeOf(theme, text, referee, error);
        if (!grade) {
            std::cerr << "generate-problems: " << path.string() << ": " << error << "\n";
            return 2;
        }
        files.push_back({path, std::move(text), std::move(*grade)});
    }
    std::sort(files.begin(), files.end(), [](const SetFile& a, const SetFile& b) { return Easier(a.grade, b.grade); });
    // Every text renamed before any file is written, so that a file that cannot be renamed leaves the set whole.
    std::vector<std::string> texts;
    // texts[i] belongs to files[i], so the files must keep their order from here on.
    for (std::size_t i = 0; i < files.size(); ++i) {
        auto text = Renamed(files[i].text, files[i].path.stem().string(), Numbered(theme, i));
        if (!text) {
            std::cerr << "generate-problems: " << files[i].path.string() << ": its GN is not its file's name\n";
            return 2;
        }
        texts.push_back(std::move(*text));
    }
    // Old and new names overlap: if 02 becomes 01, removing the old 01 after writing would delete
    // the new file. So all the old ones go first.
    for (const auto& file : files) fs::remove(file.path);
    for (std::size_t i = 0; i < files.size(); ++i) {
        const std::string name = Numbered(theme, i);
        std::ofstream(folder / (name + ".sgf"), std::ios::binary) << texts[i];
        const Grade& g = files[i].grade;
        std::cout << name << " (was " << files[i].path.stem().string() << "): " << g.Score() << " = " << g.plausible
                  << " points, " << g.line_moves << " moves, depth " << g.Depth() << " (" << g.nodes << " nodes)\n";
    }
    return 0;
}

}  // namespace seki::generate
