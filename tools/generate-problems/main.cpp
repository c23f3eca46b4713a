// generate-problems --theme THEME --count N --seed S [--out ROOT] [--course FOLDER] [--minutes M]
// generate-problems --theme THEME --regrade [--out ROOT]
// Makes practice problems for a theme of the course: shapes drawn from the seed near a corner or
// an edge, each proven by the validator with its lines, every stone needed, no shape seen before;
// graded and written easiest first as ROOT/THEME/THEME-NN.sgf (layouts/practice/README.md).
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "boards/problem_file_reading.h"
#include "tools/generate-problems/grade.h"
#include "tools/generate-problems/selection.h"
#include "tools/generate-problems/set_order.h"
#include "tools/validate-problems/reply_checks.h"
#include "tools/validate-problems/validator.h"

namespace {

namespace fs = std::filesystem;
using namespace seki;

// The theme list comes from the drawing table, so a theme given a row there appears in the help
// without a change here.
std::string Usage() {
    std::string themes;
    for (const auto theme : generate::DrawnThemes()) themes += (themes.empty() ? "" : ", ") + std::string(theme);
    return "usage: generate-problems --theme THEME --count N --seed S [--out ROOT] [--course FOLDER] [--minutes M]\n"
           "       generate-problems --theme THEME --regrade [--out ROOT]\n"
           "  THEME            " +
           themes +
           "\n"
           "  --count N        write N problems; a theme that asks two questions (false-eyes) half of each\n"
           "  --out ROOT       write ROOT/THEME/THEME-NN.sgf (default layouts/practice); the theme's old files go\n"
           "  --course FOLDER  the course's problem files, whose shapes are taken (default layouts/problems)\n"
           "  --minutes M      stop after M minutes with what is kept (default 30)\n"
           "  --regrade        put ROOT/THEME's files in the grade's order, changing nothing else\n";
}

// What the command line asked for. A null theme or a count of 0 after parsing means the option was
// not usefully given.
struct Options {
    const validate::PracticeTheme* theme = nullptr;
    int count = 0;
    std::uint64_t seed = 0;
    // Kept apart from seed because 0 is itself a seed that may be asked for.
    bool seeded = false;
    std::string out = "layouts/practice";
    std::string course = "layouts/problems";
    int minutes = 30;  // the slowest sets (ladder, vital point) took 14 to 21 minutes here
    bool regrade = false;
};

// Empty on a fault, which main answers with the usage text. Checks that weigh options together
// wait until all are read, so the options may come in any order.
std::optional<Options> Parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; i += 2) {
        const std::string arg = argv[i];
        if (arg == "--regrade") {
            o.regrade = true;
            // --regrade has no value after it: this step back and the loop's step of two move on
            // by one argument.
            --i;
            continue;
        }
        if (i + 1 == argc) return std::nullopt;
        const std::string value = argv[i + 1];
        try {
            if (arg == "--theme") {
                const auto drawn = generate::DrawnThemes();
                // A theme without a drawing leaves o.theme as it was, normally null, and the check
                // after the loop refuses it, for --regrade too.
                if (std::find(drawn.begin(), drawn.end(), value) != drawn.end()) o.theme = validate::FindTheme(value);
            } else if (arg == "--count")
                o.count = std::stoi(value);
            else if (arg == "--seed")
                o.seed = std::stoull(value), o.seeded = true;
            else if (arg == "--out")
                o.out = value;
            else if (arg == "--course")
                o.course = value;
            else if (arg == "--minutes")
                o.minutes = std::stoi(value);
            else
                return std::nullopt;
        } catch (const std::exception&) {
            // std::stoi and std::stoull throw on text that starts with no number and on a number
            // out of range, so "--count ten" ends here.
            return std::nullopt;
        }
    }
    if (!o.theme) return std::nullopt;
    // Regrading draws nothing, so a count or a seed beside it is refused rather than ignored.
    if (o.regrade) return o.count == 0 && !o.seeded ? std::optional(o) : std::nullopt;
    // With 0 minutes the deadline would equal the start and the search would not make a single
    // draw.
    if (o.count < 1 || o.count > 999 || !o.seeded || o.minutes < 1) return std::nullopt;
    return o;
}

// The shapes already taken: the course's and the other themes' sets; and the course's sentences.
void SeeTaken(const Options& o, generate::Selection& selection) {
    // Captions are taken from these files alone; the practice files join the list after that loop
    // and give only their shapes.
    std::vector<std::string> files = validate::ListFolder(o.course).files;
    for (const auto& file : files) {
        std::ifstream in(file, std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        for (const auto& caption : generate::Captions(text)) selection.Hear(caption);
    }
    // The theme's own folder is left out: its files are to be replaced, so their shapes may be
    // drawn again.
    for (auto& file : validate::PracticeFiles(o.out))
        if (fs::path(file).parent_path().filename() != o.theme->folder) files.push_back(std::move(file));
    // A file that does not read as a problem gives no shape and is passed over.
    for (const auto& file : files)
        if (const auto read = boards::ReadProblemFile(file); read.problem)
            selection.See(validate::ShapeKey(*read.problem));
}

// The sketch stays with its grade through the sort, because it is proven once more when its number
// is known.
struct Graded {
    generate::Kept kept;
    generate::Grade grade;
};

}  // namespace

// Returns 0 when the whole count was written, 1 when time ran out with fewer, 2 on bad arguments,
// a failed tool or a problem that no longer proves; with --regrade the code is Regrade's.
int main(int argc, char** argv) {
    const auto options = Parse(argc, argv);
    if (!options) {
        std::cerr << Usage();
        return 2;
    }
    const Options& o = *options;
    std::string error;
    auto gtp = validate::GtpClient::Start(error);
    if (!gtp) {
        std::cerr << "generate-problems: " << error << "\n";
        return 2;
    }
    // Regrading leaves before the work folder is named, so it has nothing to remove.
    if (o.regrade) return generate::Regrade(*o.theme, o.out, *gtp);
    // The process id keeps runs going on at the same time out of each other's work files.
    const fs::path work = fs::temp_directory_path() / ("seki-generate-" + std::to_string(::getpid()));
    generate::Prover prover(*gtp, work.string());
    // A theme that asks two questions draws each its own way, by turns, each from its own seed
    // (the first from the seed itself), until each has its share of the count.
    const int sides = generate::Sides(*o.theme);
    // One drawing's share of the search. Each has its own generator, so the number of draws one
    // side needs does not shift the random numbers of the other.
    struct Side {
        generate::Rng rng;
        generate::Selection selection;
        int quota = 0, candidates = 0, no_shape = 0;
        std::vector<Graded> kept;
    };
    std::vector<Side> side;
    for (int s = 0; s < sides; ++s) {
        // The remainder goes to the first sides: --count 5 with two sides gives quotas 3 and 2,
        // drawn from seeds S and S + 1.
        side.push_back({generate::Rng(o.seed + static_cast<std::uint64_t>(s)),
                        generate::Selection(prover, *o.theme),
                        o.count / sides + (s < o.count % sides ? 1 : 0),
                        0,
                        0,
                        {}});
        // Each side judges by its own selection, so each must be told what is taken.
        SeeTaken(o, side.back().selection);
    }
    const auto short_of = [](const Side& s) { return static_cast<int>(s.kept.size()) < s.quota; };
    // The grader shares one GNU Go process with the prover, so it cannot rely on the position left
    // there; GradeOf sets up its own before playing.
    validate::Referee grader(*gtp);
    const auto start = std::chrono::steady_clock::now();
    const auto deadline = start + std::chrono::minutes(o.minutes);
    // The clock is looked at only between turns: a candidate begun before the deadline is judged
    // to the end, so a run may last a little over its minutes.
    for (int turn = 0; std::any_of(side.begin(), side.end(), short_of) && std::chrono::steady_clock::now() < deadline;
         ++turn) {
        Side& s = side[static_cast<std::size_t>(turn % sides)];
        // A full side lets its turn pass, but the turn still counts: with two sides and the first
        // full, every odd turn goes on drawing the second.
        if (!short_of(s)) continue;
        const auto sketch = generate::Draw(*o.theme, turn % sides, s.rng);
        if (!sketch) {
            ++s.no_shape;
            continue;
        }
        ++s.candidates;
        auto judged = s.selection.Judge(*sketch, error);
        // An error means the judging itself failed and ends the run; an empty result without one
        // only means that this candidate was turned down.
        if (!error.empty()) {
            std::cerr << "generate-problems: " << error << "\n";
            fs::remove_all(work);
            return 2;
        }
        if (!judged) continue;
        auto grade = generate::GradeOf(*o.theme, judged->proven.text, grader, error);
        if (!grade) {
            std::cerr << "generate-problems: " << error << "\n";
            fs::remove_all(work);
            return 2;
        }
        // Every side learns the shape, so what one keeps is taken for the others too. This must
        // come before the next line, which moves the grade away.
        for (Side& any : side) any.selection.See(grade->shape);
        s.kept.push_back({std::move(*judged), std::move(*grade)});
    }
    std::vector<Graded> kept;
    for (const Side& s : side) kept.insert(kept.end(), s.kept.begin(), s.kept.end());
    // The kept problems written anew under their numbers, easiest first.
    std::sort(kept.begin(), kept.end(),
              [](const auto& a, const auto& b) { return generate::Easier(a.grade, b.grade); });
    // Until here the theme's old files are untouched, so a failure during the search leaves the
    // old set whole.
    const fs::path folder = fs::path(o.out) / o.theme->folder;
    fs::create_directories(folder);
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().extension() == ".sgf") fs::remove(entry.path());
    for (std::size_t i = 0; i < kept.size(); ++i) {
        const std::string name = generate::Numbered(*o.theme, i);
        // The number is known only after the sort, so each sketch is proven again under its final
        // name, and the text of that proof is what gets written.
        const auto proven = prover.Prove(*o.theme, kept[i].kept.sketch, name, error);
        // Two ways to fail: no result, with the reason in error, or a proof with violations, of
        // which the first is printed.
        if (!proven || !proven->violations.empty()) {
            std::cerr << "generate-problems: " << name
                      << " no longer proves: " << (proven ? proven->violations.front().Line() : error) << "\n";
            fs::remove_all(work);
            return 2;
        }
        std::ofstream(folder / (name + ".sgf"), std::ios::binary) << proven->text;
    }
    fs::remove_all(work);
    // Taken after the files are written, so the rate includes the second proofs: 40 kept in 2.5
    // minutes prints 150 s and 16 per minute.
    const double minutes = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / 60;
    for (std::size_t i = 0; i < side.size(); ++i) {
        const Side& s = side[i];
        std::cout << o.theme->folder;
        if (sides > 1) std::cout << " (drawing " << i + 1 << " of " << sides << ")";
        // Draws that made no shape are not among the candidates; the two counts together are the
        // side's draws.
        std::cout << ": " << s.candidates << " candidates, " << s.kept.size() << " kept; " << s.no_shape
                  << " draws made no shape\n";
        for (const auto& [why, n] : s.selection.Dropped()) std::cout << "  dropped " << n << ": " << why << "\n";
    }
    std::cout << o.theme->folder << ": " << kept.size() << " kept in " << std::lround(minutes * 60) << " s ("
              << std::lround(static_cast<double>(kept.size()) / minutes) << " per minute)\n";
    // The files are already in place here: a short set stays on disk, and the exit code tells the
    // caller.
    if (static_cast<int>(kept.size()) < o.count) {
        std::cerr << "generate-problems: only " << kept.size() << " of " << o.count << " within " << o.minutes
                  << " minutes\n";
        return 1;
    }
    return 0;
}
