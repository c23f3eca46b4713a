// make-lines [--dir FOLDER] [FILE...]
// Writes into each problem file of the chapters with lines White's refutation of every wrong
// point near the fight and the answer's proving line, found by GNU Go and proven as
// validate-problems proves them (layouts/problems/README.md, "Lines"). Positions stay as written.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "go/problem_file.h"
#include "go/sgf.h"
#include "tools/make-lines/line_maker.h"
#include "tools/make-lines/proof_captions.h"
#include "tools/validate-problems/validator.h"

namespace {

namespace fs = std::filesystem;
using namespace seki;

constexpr const char* kUsage =
    "usage: make-lines [--dir FOLDER] [FILE...]\n"
    "  FILE...   write the lines of these problem files (named <NAME>.sgf)\n"
    "  no FILE   every problem of the chapters with lines in FOLDER (default layouts/problems)\n";

// Sums over the files whose lines were made, including those whose text came out unchanged; files
// left alone add nothing.
struct Totals {
    int files = 0;
    int lines = 0;
    int without_line = 0;
    int unrefuted = 0;
};

// The answer's point, read from the file's RIGHT child.
std::optional<go::Point> AnswerOf(std::string_view text, int& size) {
    const auto sgf = go::ReadSgf(text, "");
    if (sgf.error || sgf.collection.roots.size() != 1) return std::nullopt;
    const auto& nodes = sgf.collection.nodes;
    const auto& root = nodes[static_cast<std::size_t>(sgf.collection.roots[0])];
    // The size must be known before the answer is parsed below. Without SZ the caller's value
    // stays.
    if (const auto* sz = root.Find("SZ"); sz && !sz->values.empty()) size = std::atoi(sz->values[0].text.c_str());
    for (int child : root.children) {
        const auto& node = nodes[static_cast<std::size_t>(child)];
        const auto* c = node.Find("C");
        const auto* b = node.Find("B");
        // The comment must be exactly "RIGHT". FileText puts the proving line's caption on its
        // last move, not on this node, so a file this tool has written can be read again.
        if (c && b && !c->values.empty() && c->values[0].text == "RIGHT" && b->values.size() == 1)
            return go::ParseSgfPoint(b->values[0].text, size);
    }
    return std::nullopt;
}

// false when GNU Go failed; a file outside the chapters with lines is left alone.
bool MakeFile(const std::string& path, validate::Referee& referee, validate::GtpClient& gtp, Totals& totals) {
    // The problem is looked up by file name alone: "some/dir/abc.sgf" asks for "abc".
    const std::string name = fs::path(path).stem().string();
    const Problem* row = FindProblem(name);
    if (!row || row->name != name || !validate::HasLines(row->goal)) return true;
    // Binary mode here and at the write keeps line endings as they are, so the comparison below is
    // byte for byte.
    std::ifstream in(path, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    const std::string text = buffer.str();
    // The root is a view into text, so text must stay alive and unchanged until the new file text
    // is built.
    const auto root = make_lines::RootText(text);
    // SGF's default board size, used when the root has no SZ.
    int size = 19;
    const auto answer = AnswerOf(text, size);
    if (!root || !answer) {
        std::cerr << name << ": not a single-point problem file with an answer; left alone\n";
        return true;
    }
    // The file without its lines, read as the validator reads it.
    const std::string bare = std::string(*root) + "(;B[" + go::SgfPointText(*answer) + "]C[RIGHT]))";
    // With the root "(;SZ[9]" and the answer cc, the parser sees "(;SZ[9](;B[cc]C[RIGHT]))". Lines
    // from an earlier run therefore cannot affect the position or the result.
    const auto read = go::ParseProblemFile(bare, path);
    if (!read.problem) {
        std::cerr << read.error->Describe() << "; left alone\n";
        return true;
    }
    // The line maker keeps references to subject and goal, so both must outlive the MakeLines
    // call.
    const validate::Subject subject{*read.problem, *row, validate::SetupBoard(*read.problem)};
    const auto line_goal = validate::LineGoalFor(subject);
    if (!line_goal) {
        std::cerr << name << ": the marks do not fit the goal; left alone\n";
        return true;
    }
    std::string error;
    const auto lines = make_lines::MakeLines(subject, *line_goal, referee, gtp, error);
    // Unlike the cases above, which skip one file and let the run go on, this ends the whole run.
    // The file keeps its old text, because nothing is written before this point.
    if (!lines) {
        std::cerr << name << ": " << error << "\n";
        return false;
    }
    const std::string written = make_lines::FileText(
        *root, lines->right, make_lines::ProofCaption(subject, *line_goal, lines->right), lines->wrong);
    // An unchanged file is not opened for writing, so its modification time stays. The temporary
    // stream is closed at the end of the statement.
    if (written != text) std::ofstream(path, std::ios::binary) << written;
    ++totals.files;
    totals.lines += static_cast<int>(lines->wrong.size());
    totals.without_line += lines->without_line;
    totals.unrefuted += lines->unrefuted;
    std::cout << name << ": proving line of " << lines->right.size() << " moves, " << lines->wrong.size()
              << " wrong lines, " << lines->without_line << " points with the generic message (" << lines->unrefuted
              << " of them near the fight)\n";
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> files;
    std::string folder = "layouts/problems";
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // A "--dir" with no argument after it falls through to the unknown option branch and exits
        // with 2. The folder matters only when no FILE is given.
        if (arg == "--dir" && i + 1 < argc)
            folder = argv[++i];
        else if (arg == "--help" || arg == "-h") {
            std::cout << kUsage;
            return 0;
        } else if (arg.starts_with("-")) {
            std::cerr << "make-lines: unknown option " << arg << "\n" << kUsage;
            return 2;
        } else
            files.push_back(arg);
    }
    // Problems with no file in the folder are passed over silently, and MakeFile later skips those
    // whose goal has no lines.
    if (files.empty())
        for (const auto& chapter : Chapters())
            for (const auto& problem : chapter.problems) {
                const fs::path path = fs::path(folder) / (problem.name + ".sgf");
                if (fs::exists(path)) files.push_back(path.string());
            }
    std::string error;
    // One GNU Go client serves every file; the line maker sets up the position anew for each
    // problem.
    auto gtp = validate::GtpClient::Start(error);
    if (!gtp) {
        std::cerr << "make-lines: " << error << "\n";
        return 2;
    }
    // The referee and the line maker's own readings go through the same client, so it must outlive
    // the referee.
    validate::Referee referee(*gtp);
    Totals totals;
    // The first failure stops the run with exit code 1 and without the totals. Files already
    // written keep their new lines.
    for (const auto& file : files)
        if (!MakeFile(file, referee, *gtp, totals)) return 1;
    // The totals go to stderr, so redirected standard output holds just the line for each file.
    std::cerr << "make-lines: " << totals.files << " files, " << totals.lines << " wrong lines, " << totals.without_line
              << " wrong points with the generic message (" << totals.unrefuted << " of them near the fight)\n";
    return 0;
}
