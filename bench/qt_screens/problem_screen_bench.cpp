// A touch on a chapter menu's problem button until the first frame of the
// problem's screen is on the window (a 19x19 board), and the app's resident
// memory over a visit of every problem screen and over a long session with
// lines played, side by side in one run.
#include <benchmark/benchmark.h>

#include <QEventLoop>
#include <QGuiApplication>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Assets/Script/catalogue/catalogue.h"
#include "app/app_parts.h"
#include "app/desktop_url_opener.h"
#include "app/engine.h"
#include "app/problem_model.h"
#include "app/sdk_screens.h"
#include "platform/locale_number_parser.h"
#include "platform/memory/in_memory_engine.h"
#include "platform/memory/settings_map.h"

namespace seki::bench {
namespace {

using Clock = std::chrono::steady_clock;

// The app on its window with an in-memory store, or, given a data folder,
// with what the app runs on: the SQLite store there and the stand-in SDKs
// (banners, interstitials; consent not required, no latency).
class App {
public:
    explicit App(const std::string& data_dir = {}) {
        engine_ = std::make_unique<qt::Engine>(sdk_screens_, false);
        // The frame in which a load takes effect: the next swap after it shows the new screen.
        QObject::connect(engine_.get(), &qt::Engine::frameDone, [this] {
            if (engine_->director().CurrentName() == shown_) return;
            shown_ = engine_->director().CurrentName();
            loaded_at_ = Clock::now();
            swaps_at_load_ = swaps_;
        });
        SettingsStore* user_settings = &user_settings_;
        AdsSdk* ads = nullptr;
        ConsentSdk* consent = nullptr;
        if (!data_dir.empty()) {
            parts_.emplace(data_dir, qt::StandInOptions{QStringLiteral("fill"), 0, QStringLiteral("not-required")},
                           settings_, log_);
            sdk_screens_.Attach(&parts_->ads(), &parts_->consent());
            user_settings = &parts_->user_settings();
            ads = &parts_->ads();
            consent = &parts_->consent();
        }
        progress_ = std::make_unique<ProgressStore>(parts_ ? parts_->preferences() : store_);
        const Services services{*progress_, log_,    numbers_,  engine_->navigator(), engine_->platform(), urls_,
                                ads,        consent, settings_, *user_settings};
        if (!engine_->Start("Main", services) || !QTest::qWaitForWindowExposed(engine_->window()))
            throw std::runtime_error("the window does not load");
        QObject::connect(engine_->window(), &QQuickWindow::frameSwapped, [this] { ++swaps_; });
    }

    // Opens a screen as a button would and waits until a frame of it is on the window.
    void Open(const std::string& screen) {
        engine_->director().LoadScene(screen);
        WaitShown(screen);
    }
    void WaitShown(const std::string& screen) {
        // An event loop of its own: QTest's waits poll in 10 ms steps, too coarse here.
        auto shown = [&] { return shown_ == screen && swaps_ > swaps_at_load_; };
        QEventLoop loop;
        QTimer::singleShot(5000, &loop, &QEventLoop::quit);
        QMetaObject::Connection check = QObject::connect(
            engine_->window(), &QQuickWindow::frameSwapped, &loop,
            [&] {
                if (shown()) loop.quit();
            },
            Qt::QueuedConnection);
        if (!shown()) loop.exec();
        QObject::disconnect(check);
        if (!shown()) throw std::runtime_error(screen + " is not shown");
    }
    Clock::time_point loaded_at() const { return loaded_at_; }
    // The problem model of the screen shown, if it is a problem's.
    qt::ProblemModel* Model() { return FindModel(*engine_->window()->contentItem()); }
    void Touch(const std::string& object_name) {
        QQuickItem* item = Find(*engine_->window()->contentItem(), QString::fromStdString(object_name));
        if (!item) throw std::runtime_error("no item " + object_name);
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(engine_->window(), Qt::LeftButton, {}, centre.toPoint());
    }

private:
    // The screen's items own their models as QObject children.
    static qt::ProblemModel* FindModel(QQuickItem& item) {
        if (auto* model = item.findChild<qt::ProblemModel*>(QString(), Qt::FindDirectChildrenOnly)) return model;
        for (QQuickItem* child : item.childItems())
            if (qt::ProblemModel* found = FindModel(*child)) return found;
        return nullptr;
    }
    static QQuickItem* Find(QQuickItem& item, const QString& name) {
        if (item.objectName() == name) return &item;
        for (QQuickItem* child : item.childItems())
            if (QQuickItem* found = Find(*child, name)) return found;
        return nullptr;
    }

    memory::PreferenceMap store_;
    std::unique_ptr<ProgressStore> progress_;
    memory::RecordingLog log_;
    LocaleNumberParser numbers_;
    qt::DesktopUrlOpener urls_;
    qt::SdkScreens sdk_screens_{urls_};
    AppSettings settings_;
    memory::SettingsMap user_settings_;
    std::optional<qt::AppParts> parts_;  // ends after the engine, whose screens use it
    std::unique_ptr<qt::Engine> engine_;
    std::string shown_;
    Clock::time_point loaded_at_;
    int swaps_ = 0;
    int swaps_at_load_ = 0;
};

// Made by the first benchmark that needs it; ended by main while the
// QGuiApplication it draws with still lives.
std::unique_ptr<App> the_app;
std::unique_ptr<App> the_users_app;

App& TheApp() {
    if (!the_app) the_app = std::make_unique<App>();
    return *the_app;
}

// Chapter X's fifth problem stands on a 19x19 board.
constexpr const char* kMenu = "Menu X";
constexpr const char* kProblem = "XAE";

void BM_MenuTouchToFirstFrameOf19x19Problem(benchmark::State& state) {
    App& app = TheApp();
    double built = 0;
    std::vector<double> touches;
    for (auto _ : state) {
        app.Open(kMenu);
        const auto start = Clock::now();
        app.Touch(std::string("Problem ") + kProblem);
        app.WaitShown(kProblem);
        touches.push_back(std::chrono::duration<double>(Clock::now() - start).count());
        state.SetIterationTime(touches.back());
        built += std::chrono::duration<double>(app.loaded_at() - start).count();
    }
    // The median of every touch, and of that, the time until the screen is
    // built; the rest is rendering its first frame.
    std::sort(touches.begin(), touches.end());
    state.counters["median_ms"] = touches[touches.size() / 2] * 1000;
    state.counters["built_ms"] = built * 1000 / static_cast<double>(state.iterations());
}
BENCHMARK(BM_MenuTouchToFirstFrameOf19x19Problem)->UseManualTime()->Iterations(200)->Unit(benchmark::kMillisecond);

long ResidentKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    return 0;
}

void BM_ResidentMemoryOverEveryProblemScreen(benchmark::State& state) {
    App& app = TheApp();
    std::vector<std::string> problems;
    for (const auto& chapter : Chapters())
        for (const auto& problem : chapter.problems) problems.push_back(problem.name);
    long after_ten = 0, after_all = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        for (std::size_t i = 0; i < problems.size(); ++i) {
            app.Open(problems[i]);
            if (i + 1 == 10) after_ten = ResidentKilobytes();
        }
        app.Open("Main");
        after_all = ResidentKilobytes();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
    state.counters["rss_after_10_MiB"] = static_cast<double>(after_ten) / 1024.0;
    state.counters["rss_after_all_MiB"] = static_cast<double>(after_all) / 1024.0;
    state.counters["growth_percent"] =
        100.0 * static_cast<double>(after_all - after_ten) / static_cast<double>(after_ten);
}
BENCHMARK(BM_ResidentMemoryOverEveryProblemScreen)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

// Plays what a learner plays on a problem's screen: a wrong move first (its
// refutation laid over the board and run to its end), then the answer (its
// proving line too). Counts the lines that were laid.
void PlayLines(qt::ProblemModel& model, int& refutations, int& proofs) {
    if (model.answers().isEmpty()) return;
    const QVariantMap answer = model.answers().front().toMap();
    const int ax = answer["x"].toInt(), ay = answer["y"].toInt();
    for (int y = model.top(); y < model.top() + model.rows(); ++y) {
        for (int x = model.left(); x < model.left() + model.columns(); ++x) {
            if (x == ax && y == ay) continue;
            if (model.touch(x, y) != qt::ProblemModel::Wrong) continue;
            if (model.lineSteps() > 0) {
                model.setLineStep(model.lineSteps());
                ++refutations;
            }
            model.clearLine();
            y = model.top() + model.rows();  // one wrong move a visit
            break;
        }
    }
    if (model.touch(ax, ay) == qt::ProblemModel::Right && model.lineSteps() > 0) {
        model.setLineStep(model.lineSteps());
        ++proofs;
    }
}

// A long session: 3,000 screen opens, problem after problem with their lines
// played and the way back through the chapter's menu every tenth; resident
// memory after the first 500 (everything made once) and at the end, as
// growth per 1,000 opens (the aim: under 1 MiB), on what the app runs on.
void BM_ResidentMemoryOverALongSession(benchmark::State& state) {
    static const QTemporaryDir data;
    if (!the_users_app) the_users_app = std::make_unique<App>(data.path().toStdString());
    App& app = *the_users_app;
    std::vector<const Problem*> problems;
    std::vector<std::string> menus;
    for (const auto& chapter : Chapters())
        for (const auto& problem : chapter.problems) {
            problems.push_back(&problem);
            menus.push_back("Menu " + std::string(1, chapter.letter));
        }
    constexpr int kOpens = 3000;
    constexpr int kWarm = 500;
    long warm = 0, end = 0;
    int refutations = 0, proofs = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        for (int i = 0; i < kOpens; ++i) {
            const std::size_t k = static_cast<std::size_t>(i) % problems.size();
            if (i % 10 == 9) {
                app.Open(menus[k]);
            } else {
                app.Open(problems[k]->name);
                if (qt::ProblemModel* model = app.Model()) PlayLines(*model, refutations, proofs);
            }
            if (i + 1 == kWarm) warm = ResidentKilobytes();
        }
        end = ResidentKilobytes();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
    state.counters["rss_after_500_MiB"] = static_cast<double>(warm) / 1024.0;
    state.counters["rss_after_3000_MiB"] = static_cast<double>(end) / 1024.0;
    state.counters["growth_MiB_per_1000"] = static_cast<double>(end - warm) / 1024.0 / ((kOpens - kWarm) / 1000.0);
    state.counters["refutations"] = refutations;
    state.counters["proofs"] = proofs;
}
BENCHMARK(BM_ResidentMemoryOverALongSession)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace seki::bench

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    seki::bench::the_app.reset();
    seki::bench::the_users_app.reset();
    return 0;
}
