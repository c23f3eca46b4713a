#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QLocale>
#include <QStandardPaths>
#include <iostream>
#include <optional>
#include <thread>

#include "Assets/Script/catalogue/listing.h"
#include "Assets/Script/learning/learning.h"
#include "Assets/Script/progress_store.h"
#include "Assets/Script/settings.h"
#include "app/app_parts.h"
#include "app/check_problems.h"
#include "app/command_line.h"
#include "app/desktop_url_opener.h"
#include "app/engine.h"
#include "app/languages.h"
#include "app/problem_model.h"
#include "app/progress_command.h"
#include "app/qt_log.h"
#include "app/quit_signals.h"
#include "app/screen_dump.h"
#include "app/sdk_screens.h"
#include "app/single_instance.h"
#include "app/start_fonts.h"
#include "app/window_place.h"
#include "platform/standins/local_ads_sdk.h"
#include "platform/standins/local_consent_sdk.h"

namespace {

// After the first frame: write what --screenshot or --dump-screen asked for, then end.
void FinishFirstFrame(seki::qt::Engine& engine, const seki::qt::CommandLine& options) {
    int status = 0;
    if (!options.screenshot.isEmpty() && !engine.window()->grabWindow().save(options.screenshot, "PNG")) {
        std::cerr << "seki: cannot write " << options.screenshot.toStdString() << "\n";
        status = 1;
    }
    if (options.dump_screen)
        std::cout << QJsonDocument(seki::qt::DumpScreen(*engine.window(), engine.current())).toJson().toStdString();
    QCoreApplication::exit(status);
}

// Asked by a second start on the same data folder.
void BringToFront(QWindow& window) {
    window.setWindowStates(window.windowStates() & ~Qt::WindowMinimized);
    window.show();
    window.raise();
    window.requestActivate();
}

// On Android itself, and wherever --android asks to behave as there.
bool RunsOnAndroid(const seki::qt::CommandLine& options) {
#ifdef Q_OS_ANDROID
    (void)options;
    return true;
#else
    return options.android;
#endif
}

// Where the progress is kept; the application's name must be set.
QString DataFolder(const seki::qt::CommandLine& options) {
    return options.data_dir.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                                      : options.data_dir;
}

}  // namespace

int main(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    const auto parsed = seki::qt::ParseCommandLine(arguments);
    if (!parsed.options) {
        std::cerr << "seki: " << parsed.message.toStdString() << "\nTry 'seki --help'.\n";
        return 2;
    }
    const seki::qt::CommandLine& options = *parsed.options;
    if (options.help) {
        std::cout << parsed.message.toStdString();
        return 0;
    }
    if (options.list_problems) {
        seki::WriteCatalogueListing(std::cout);
        return 0;
    }
    if (options.check_problems) return seki::qt::CheckProblems(options);
    if (!options.export_progress.isEmpty() || !options.import_progress.isEmpty()) {
        // No window: it runs where there is no display too.
        QCoreApplication core(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("seki"));
        return seki::qt::RunProgressCommand(options, DataFolder(options));
    }

    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("seki"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Seki"));
    QGuiApplication::setDesktopFileName(QStringLiteral(SEKI_APP_ID));  // the installed desktop entry, for the window
    qSetMessagePattern(QStringLiteral("seki %{type}: %{message}"));

    const QString data_dir = DataFolder(options);
    if (!QDir().mkpath(data_dir)) {
        std::cerr << "seki: cannot create the data folder " << data_dir.toStdString() << "\n";
        return 1;
    }

    // Before any screen is built: the layouts read their texts from the catalogue as they load.
    const seki::qt::AppLanguage language(
        options.language.isEmpty() ? seki::qt::LanguageFor(QLocale::system().uiLanguages()) : options.language);
    if (!language.loaded())
        qCritical("no catalogue for the language %s is built in; the texts stay English", qPrintable(language.code()));

    seki::qt::QtLog log;
    const seki::qt::QuitSignals quit_signals;
    // Reading the system's fonts is the longest step of a start, and the first
    // text waits for it: it runs on a thread of its own while the engine, the
    // layouts and the store get ready (every function of QFontDatabase is
    // thread-safe; the language's substitutions are set before it starts).
    const std::jthread fonts([] { QFontDatabase::families(); });
    seki::qt::DesktopUrlOpener urls;
    const seki::AppSettings settings;
    seki::qt::SdkScreens sdk_screens(urls);   // outlives the stand-ins, which report to it
    std::optional<seki::qt::AppParts> parts;  // made after the engine, and ending after it too
    seki::qt::Engine engine(sdk_screens, RunsOnAndroid(options));
    // Files and folders to add open the library, where their progress shows.
    const bool adding = !options.paths.isEmpty();
    const std::string first =
        adding && options.screen == QStringLiteral("Main") ? seki::qt::kLibraryScreen : options.screen.toStdString();
    // The layouts load on the QML loader thread while the folder is claimed and the store opens.
    engine.Preload(first);
    // A run that only takes a picture of the first frame never hands over
    // (its caller wants the picture, whatever else runs); beside an app that
    // holds the folder it reads the store and writes nothing.
    const bool snapshot = !options.screenshot.isEmpty() || options.dump_screen;
    seki::qt::SingleInstance instance(data_dir, log);
    const seki::qt::SingleInstance::Claim claim =
        snapshot ? instance.TakeIfFree() : instance.Take(std::chrono::seconds(10), options.paths);
    switch (claim) {
        case seki::qt::SingleInstance::Claim::HandedOver:
            std::cerr << "seki: Seki is already open on " << data_dir.toStdString() << "; it comes to the front\n";
            return 0;
        case seki::qt::SingleInstance::Claim::NoAnswer:
            std::cerr << "seki: Seki is already open on " << data_dir.toStdString()
                      << ", but it cannot be asked to come to the front: " << instance.Why().toStdString() << "\n";
            return 1;
        case seki::qt::SingleInstance::Claim::Owner:
        case seki::qt::SingleInstance::Claim::Unguarded:
        case seki::qt::SingleInstance::Claim::Held:
            break;
    }
    parts.emplace(data_dir.toStdString(), options.stand_ins, settings, log,
                  claim == seki::qt::SingleInstance::Claim::Held);
    sdk_screens.Attach(&parts->ads(), &parts->consent());
    seki::ProgressStore store(parts->preferences());
    seki::qt::ProblemModel::ReadFilesFrom(options.problems_dir);
    engine.TellAboutStore(parts->preferences().Opening());
    if (!engine.layouts().Find(first)) {
        std::cerr << "seki: no screen is named \"" << options.screen.toStdString() << "\"\n";
        return 2;
    }
    engine.library().Use(&parts->library(), data_dir.toStdString(), &log);
    QObject::connect(&instance, &seki::qt::SingleInstance::activationRequested, &app,
                     [&engine, &log](const QStringList& paths) {
                         log.Info("Another start on this data folder: the window comes to the front");
                         if (engine.window()) BringToFront(*engine.window());
                         if (paths.isEmpty()) return;
                         engine.library().AddPaths(paths);
                         engine.navigator().LoadScene(seki::qt::kLibraryScreen);
                     });
    QObject::connect(&engine, &seki::qt::Engine::quitRequested, &app, [] { QCoreApplication::exit(0); });
    if (snapshot) {
        // The first frame the window shows (frames may run before it is
        // exposed) once the screen has made what it makes after that frame.
        QObject::connect(&engine, &seki::qt::Engine::frameDone, &app, [&engine, &options] {
            if (engine.window()->isExposed() && engine.current() && engine.current()->Settled())
                FinishFirstFrame(engine, options);
        });
    }
    const seki::SystemClock clock;
    seki::Learning learning{parts->history(), clock, {}, &parts->importer()};
    seki::Services services{store,
                            log,
                            language.numbers(),
                            engine.navigator(),
                            engine.platform(),
                            urls,
                            &parts->ads(),
                            &parts->consent(),
                            settings,
                            parts->user_settings(),
                            language.texts()};
    services.learning = &learning;
    // A picture of the first frame is taken at the window's own size, wherever it was last.
    std::optional<seki::qt::WindowPlace> place;
    const auto place_window = [&](QQuickWindow& window) {
        if (snapshot) return;
        place.emplace(window, parts->user_settings());
        new seki::qt::StartFontsKeeper(window, parts->user_settings());  // the window's own
    };
    // While the QML loader still makes the window: the fonts the last start showed first.
    seki::qt::WarmFonts(QString::fromStdString(parts->user_settings().Read(seki::setting::kStartFonts).value_or("")),
                        [&engine] { return engine.Preloaded(); });
    if (!engine.Start(first, services, place_window)) return 1;
    if (adding) engine.library().AddPaths(options.paths);
    return app.exec();
}
