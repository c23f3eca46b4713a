// A long session on a real X window, as a learner plays it: the shipped app
// as a process on the X display this runs on (Xvfb, the xcb platform), driven
// by xdotool's clicks chapter after chapter: Main, the chapter's menu, its
// first problem, then on every problem a wrong move with its refutation played
// to its end, the answer with its proving line played to its end, and Next
// (from a chapter's last problem, back to Main). Resident memory after a
// warm-up and at the end gives the growth per 1,000 screen opens.
//
// Where to click comes from the app's own --dump-screen and when to click from
// its frame log (a screen is shown, a line has played to its end, once no frame
// has been drawn for a while), so the same run drives an older build too:
//   xvfb-run -a -s "-screen 0 1024x1024x24" seki_long_session_bench [--app=PATH]
//     [--opens=3000] [--warm=500] [--line-pace-ms=400] [--fixed-pace]
// with QT_QUICK_BACKEND=software for the software renderer. --fixed-pace is for
// a build whose lines play at a pace of their own (no line_pace_ms setting).
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRectF>
#include <QString>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/qt/child_process.h"

namespace seki::bench {
namespace {

using Clock = std::chrono::steady_clock;
using Ms = std::chrono::milliseconds;

struct Options {
    std::string app = SEKI_APP;
    int opens = 3000;
    int warm = 500;
    int line_pace_ms = 400;
    bool fixed_pace = false;  // the app's lines play at line_pace_ms without being told
};
Options options;

// A folder made for the run and removed at its end.
struct RunFolder {
    std::string path;
    RunFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "seki-session-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
        path = pattern;
    }
    ~RunFolder() { std::filesystem::remove_all(path); }
};

// One object of a --dump-screen.
struct Target {
    std::string name;
    std::string operation;
    QRectF rect;
    bool visible = false;
};
using Dump = std::vector<Target>;

Dump DumpScreen(const std::string& data_dir, const std::string& screen) {
    const std::string json = OutputOf({"env", "QT_QPA_PLATFORM=offscreen", options.app, "--data-dir", data_dir,
                                       "--consent", "not-required", "--screen", screen, "--dump-screen"});
    Dump dump;
    for (const QJsonValue& object : QJsonDocument::fromJson(QByteArray::fromStdString(json)).array()) {
        const QJsonArray rect = object["rect"].toArray();
        dump.push_back({object["name"].toString().toStdString(), object["operation"].toString().toStdString(),
                        QRectF(rect[0].toDouble(), rect[1].toDouble(), rect[2].toDouble(), rect[3].toDouble()),
                        object["visible"].toBool()});
    }
    if (dump.empty()) throw std::runtime_error("no dump of " + screen);
    return dump;
}

bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

const Target* Find(const Dump& dump, const std::string& name_end) {
    for (const Target& target : dump)
        if (EndsWith(target.name, name_end)) return &target;
    return nullptr;
}
const Target& Need(const Dump& dump, const std::string& name_end) {
    if (const Target* found = Find(dump, name_end)) return *found;
    throw std::runtime_error("no " + name_end + " on the screen");
}

// The screen a button opens: GotoPage("AAB") gives AAB.
std::string Opens(const Target& button) {
    const auto open = button.operation.rfind("(\"");
    const auto close = button.operation.rfind("\")");
    if (open == std::string::npos || close == std::string::npos || close < open) return {};
    return button.operation.substr(open + 2, close - open - 2);
}

double Distance(const QPointF& a, const QPointF& b) {
    const QPointF d = a - b;
    return d.x() * d.x() + d.y() * d.y();
}

// What the frames after an action showed.
struct Frames {
    int drawn = 0;
    bool line = false;  // a frame came a move's pace after the action: a line was playing
    bool settled = true;
};

class Session {
public:
    Session() {
        if (!options.fixed_pace) SetPace();
        app_.emplace(
            std::vector<std::string>{options.app, "--data-dir", folder_.path, "--consent", "not-required"},
            std::vector<std::string>{"QT_QPA_PLATFORM=xcb", "QT_LOGGING_RULES=qt.scenegraph.time.renderloop=true"});
        const std::string found =
            OutputOf({"xdotool", "search", "--sync", "--onlyvisible", "--pid", std::to_string(app_->pid())});
        window_ = found.substr(0, found.find('\n'));
        if (window_.empty()) throw std::runtime_error("the app shows no window");
        Settle(Clock::now(), kScreenQuiet);
    }

    const std::string& data_dir() const { return folder_.path; }
    long long ResidentKiB() const { return app_->ResidentKiB(); }

    // Clicks the middle of the target and waits until the window is still.
    Frames Click(const Target& target, Ms quiet) {
        const QPointF at = target.rect.center();
        const auto start = Clock::now();
        OutputOf({"xdotool", "mousemove", "--window", window_, std::to_string(qRound(at.x())),
                  std::to_string(qRound(at.y())), "click", "1"});
        return Settle(start, quiet);
    }

    static constexpr Ms kScreenQuiet{120};
    // Long enough for a line's next move to come, if one plays.
    static Ms LineQuiet() { return Ms(options.line_pace_ms + 150); }

private:
    // The pace as the learner's pace button keeps it, before the app opens the folder.
    void SetPace() {
        OutputOf({options.app, "--data-dir", folder_.path, "--export-progress", folder_.path + "/made.json"});
        sqlite3* db = nullptr;
        const std::string sql = "INSERT OR REPLACE INTO settings (key, value) VALUES ('line_pace_ms', '" +
                                std::to_string(options.line_pace_ms) + "')";
        const bool done = sqlite3_open((folder_.path + "/progress.sqlite").c_str(), &db) == SQLITE_OK &&
                          sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
        sqlite3_close(db);
        if (!done) throw std::runtime_error("the line pace cannot be set (an app without it: --fixed-pace)");
    }

    // Reads the frame log until at least one frame came after `since` and none for `quiet`.
    Frames Settle(Clock::time_point since, Ms quiet) {
        constexpr Ms kFirstFrame{3000}, kLongest{15000};
        Frames frames;
        Clock::time_point last = since;
        for (;;) {
            const Clock::time_point until =
                std::min(frames.drawn ? last + quiet : since + kFirstFrame, since + kLongest);
            const auto line = app_->NextLine(until);
            const auto now = Clock::now();
            if (!line) {
                if (now < until) throw std::runtime_error("the app ended");
                frames.settled = frames.drawn > 0 && now < since + kLongest;
                return frames;
            }
            if (line->find("rendered") == std::string::npos) continue;
            ++frames.drawn;
            last = now;
            if (now - since >= Ms(options.line_pace_ms * 3 / 4)) frames.line = true;
        }
    }

    RunFolder folder_;
    std::optional<ChildProcess> app_;
    std::string window_;
};

struct Counts {
    int opens = 0;
    int refutations = 0;
    int proofs = 0;
    int unsettled = 0;
    long long warm_kib = 0;
};

// A wrong move near the answer (most problems refute those), then a touch
// that takes its stones away, then the answer's points.
void Play(Session& session, const Dump& screen, Counts& counts) {
    std::vector<const Target*> answers, empty;
    std::vector<QRectF> stones;
    for (const Target& target : screen) {
        if (!target.visible) continue;
        if (target.name.rfind("Stone ", 0) == 0) stones.push_back(target.rect);
        if (EndsWith(target.operation, ".ActionTrue")) answers.push_back(&target);
    }
    if (answers.empty()) return;  // a counting problem
    for (const Target& target : screen) {
        if (!target.visible || !EndsWith(target.operation, ".Action")) continue;
        const bool taken = std::any_of(stones.begin(), stones.end(),
                                       [&](const QRectF& s) { return s.contains(target.rect.center()); });
        if (!taken) empty.push_back(&target);
    }
    const QPointF answer = answers.front()->rect.center();
    std::sort(empty.begin(), empty.end(), [&](const Target* a, const Target* b) {
        return Distance(a->rect.center(), answer) < Distance(b->rect.center(), answer);
    });
    if (empty.size() >= 2) {
        const Frames wrong = session.Click(*empty[0], Session::LineQuiet());
        counts.refutations += wrong.line;
        counts.unsettled += !session.Click(*empty[1], Session::kScreenQuiet).settled;
    }
    for (const Target* point : answers) {
        const Frames right = session.Click(*point, Session::LineQuiet());
        counts.unsettled += !right.settled;
        if (point == answers.back()) counts.proofs += right.line;
    }
}

void BM_ResidentMemoryOverALongSessionOnARealWindow(benchmark::State& state) {
    Counts counts;
    long long end_kib = 0;
    const auto started = Clock::now();
    for (auto _ : state) {
        Session session;
        RunFolder dumps;  // a folder of its own: the problem screens as they first open
        std::map<std::string, Dump> problems;
        const auto opened = [&](const Frames& frames) {
            ++counts.opens;
            counts.unsettled += !frames.settled;
            if (counts.opens == options.warm) counts.warm_kib = session.ResidentKiB();
            if (counts.opens % 250 == 0)
                std::fprintf(stderr, "%d opens: %.1f MiB\n", counts.opens,
                             static_cast<double>(session.ResidentKiB()) / 1024.0);
        };
        // The chapters whose tiles Main shows above the banner without scrolling.
        std::vector<std::string> chapters;
        {
            const Dump main = DumpScreen(session.data_dir(), "Main");
            const Target* area = &Need(main, "screenArea");
            for (const Target& target : main)
                if (target.name.rfind("Chapter ", 0) == 0 && target.visible &&
                    target.rect.bottom() < area->rect.bottom() - 2 * 50)
                    chapters.push_back(target.name);
        }
        if (chapters.empty()) throw std::runtime_error("Main shows no chapter");
        for (int lap = 0; counts.opens < options.opens; ++lap) {
            for (const std::string& chapter : chapters) {
                if (counts.opens >= options.opens) break;
                // Where Main and the menu will draw their buttons now, read beside the running app.
                const Target tile = Need(DumpScreen(session.data_dir(), "Main"), chapter);
                const Dump menu = DumpScreen(session.data_dir(), Opens(tile));
                const Target* first = nullptr;
                for (const Target& target : menu)
                    if (!first && target.name.rfind("Problem ", 0) == 0) first = &target;
                opened(session.Click(tile, Session::kScreenQuiet));
                opened(session.Click(*first, Session::kScreenQuiet));
                for (std::string shown = Opens(*first); counts.opens < options.opens;) {
                    if (!problems.count(shown)) problems[shown] = DumpScreen(dumps.path, shown);
                    const Dump& screen = problems[shown];
                    if (const Target* again = Find(screen, ".Again"); lap > 0 && again)
                        session.Click(*again, Session::kScreenQuiet);
                    Play(session, screen, counts);
                    const Target& next = Need(screen, ".Next");
                    const bool in_chapter = std::any_of(menu.begin(), menu.end(), [&](const Target& target) {
                        return target.name == "Problem " + Opens(next);
                    });
                    opened(session.Click(in_chapter ? next : Need(screen, ".Main"), Session::kScreenQuiet));
                    if (!in_chapter) break;
                    shown = Opens(next);
                }
            }
        }
        end_kib = session.ResidentKiB();
    }
    const double minutes = std::chrono::duration<double>(Clock::now() - started).count() / 60;
    state.counters["rss_warm_MiB"] = static_cast<double>(counts.warm_kib) / 1024.0;
    state.counters["rss_end_MiB"] = static_cast<double>(end_kib) / 1024.0;
    state.counters["growth_MiB_per_1000"] = static_cast<double>(end_kib - counts.warm_kib) / 1024.0 /
                                            (static_cast<double>(counts.opens - options.warm) / 1000.0);
    state.counters["opens"] = counts.opens;
    state.counters["refutations"] = counts.refutations;
    state.counters["proofs"] = counts.proofs;
    state.counters["unsettled"] = counts.unsettled;
    state.counters["minutes"] = minutes;
}
BENCHMARK(BM_ResidentMemoryOverALongSessionOnARealWindow)->Iterations(1)->Unit(benchmark::kSecond);

// Takes this run's own options out of the arguments, leaving the benchmark's.
void TakeOptions(int& argc, char** argv) {
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const auto value = [&](const char* name) -> const char* {
            const std::string prefix = std::string(name) + "=";
            return arg.rfind(prefix, 0) == 0 ? argv[i] + prefix.size() : nullptr;
        };
        if (const char* v = value("--app"))
            options.app = v;
        else if (const char* v = value("--opens"))
            options.opens = std::atoi(v);
        else if (const char* v = value("--warm"))
            options.warm = std::atoi(v);
        else if (const char* v = value("--line-pace-ms"))
            options.line_pace_ms = std::atoi(v);
        else if (arg == "--fixed-pace")
            options.fixed_pace = true;
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    if (options.warm <= 0 || options.opens <= options.warm || options.line_pace_ms <= 0)
        throw std::runtime_error("--opens must exceed --warm; both and --line-pace-ms above 0");
}

}  // namespace
}  // namespace seki::bench

int main(int argc, char** argv) {
    seki::bench::TakeOptions(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
