#pragma once
#include <QString>
#include <QStringList>
#include <optional>

namespace seki::qt {

// How the stand-in ads and consent SDKs behave in this run.
struct StandInOptions {
    QString ad_fill = QStringLiteral("fill");       // fill, no-fill, error
    int ad_latency_ms = 300;                        // before each SDK answer
    QString consent = QStringLiteral("by-region");  // required, not-required, by-region
};

// The options of one run of seki.
struct CommandLine {
    QString data_dir;  // empty: the platform's app-data location
    QString screen = QStringLiteral("Main");
    QString language;  // one of LanguageCodes(); empty: the system's UI language
    bool android = false;
    QString screenshot;  // PNG written after the first frame
    bool dump_screen = false;
    bool list_problems = false;
    QString problems_dir;  // problem files read before the bundled ones
    bool help = false;
    // Problem files and folders: added to the library, or with check_problems only checked.
    QStringList paths;
    bool check_problems = false;
    QString export_progress;  // write the progress to this file and exit
    QString import_progress;  // merge the progress of this file and exit
    StandInOptions stand_ins;
};

struct ParsedCommandLine {
    std::optional<CommandLine> options;  // none: the arguments are wrong
    QString message;                     // the help text, or what is wrong
};

// Parses the arguments (the program name first) without needing a display.
ParsedCommandLine ParseCommandLine(const QStringList& arguments);

}  // namespace seki::qt
