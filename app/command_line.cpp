/*
 * Turns the argument list into a CommandLine or a message, without printing or exiting itself. The
 * options are described to Qt's parser, which also makes the help text from them; then their
 * values are copied out and checked. The first failed check ends the work with no options and an
 * error text. An option that is absent leaves its field at the default, empty or false.
 */
#include "app/command_line.h"

#include <QCommandLineParser>

#include "app/languages.h"

namespace seki::qt {
namespace {

struct Choice {
    const char* name;
    QStringList allowed;
};

}  // namespace

ParsedCommandLine ParseCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Seki: Go problems for beginners."));
    const QCommandLineOption help({"h", "help"}, QStringLiteral("Show this help and exit."));
    // The last argument names the value: an option with one takes a value, an option without one
    // is a plain switch.
    const QCommandLineOption data_dir(
        "data-dir", QStringLiteral("Keep progress in DIR (default: the platform's app-data folder)."), "DIR");
    const QCommandLineOption screen("screen", QStringLiteral("Start on the screen NAME (default: Main)."), "NAME");
    const QCommandLineOption language(
        "language",
        QStringLiteral("Speak the language CODE: %1 (default: the system's UI language, else en).")
            .arg(LanguageCodes().join(", ")),
        "CODE");
    const QCommandLineOption android(
        "android", QStringLiteral("Behave as on Android: the platform query answers yes, Escape is the back key."));
    const QCommandLineOption screenshot("screenshot", QStringLiteral("Save a PNG of the first frame to FILE and exit."),
                                        "FILE");
    const QCommandLineOption dump("dump-screen", QStringLiteral("Print the first frame's objects as JSON and exit."));
    const QCommandLineOption problems(
        "problems", QStringLiteral("Read problem files from DIR before the bundled ones (to see edited files)."),
        "DIR");
    const QCommandLineOption list("list-problems", QStringLiteral("Print the problem catalogue and exit."));
    const QCommandLineOption check(
        "check-problems",
        QStringLiteral("Print what each problem file of the PATHs holds, or why it is skipped, and exit."));
    const QCommandLineOption export_progress(
        "export-progress", QStringLiteral("Write the progress, settings and history to FILE and exit."), "FILE");
    const QCommandLineOption import_progress(
        "import-progress",
        QStringLiteral("Merge the progress of FILE (written by --export-progress) into the data folder and exit."),
        "FILE");
    const QCommandLineOption ad_fill("ad-fill", QStringLiteral("Stand-in ads: fill, no-fill or error (default: fill)."),
                                     "MODE");
    const QCommandLineOption ad_latency(
        "ad-latency", QStringLiteral("Stand-in SDKs: milliseconds before each answer (default: 300)."), "MS");
    const QCommandLineOption consent(
        "consent", QStringLiteral("Stand-in consent: required, not-required or by-region (default: by-region)."),
        "MODE");
    // An option missing from this list is unknown to the parser, and using it would be refused as
    // an error.
    parser.addOptions({help, data_dir, screen, language, android, screenshot, dump, problems, list, check,
                       export_progress, import_progress, ad_fill, ad_latency, consent});

    parser.addPositionalArgument(QStringLiteral("PATH"),
                                 QStringLiteral("Problem files or folders to add to your problems."),
                                 QStringLiteral("[PATH...]"));
    // parse() reports a fault through its result, where QCommandLineParser's process() would print
    // it and end the program.
    if (!parser.parse(arguments)) return {std::nullopt, parser.errorText()};

    CommandLine options;
    // Help is settled before the value checks, so `--help --data-dir=` still shows the help.
    options.help = parser.isSet(help);
    // Qt puts this placeholder in the usage line when there is no application object yet.
    if (options.help) return {options, parser.helpText().replace("<executable_name>", "seki")};
    options.data_dir = parser.value(data_dir);
    // value() is empty both for an absent option and for `--data-dir=`; isSet tells them apart.
    // The checks on export, import and problems use the same test.
    if (parser.isSet(data_dir) && options.data_dir.isEmpty())
        return {std::nullopt, QStringLiteral("--data-dir takes a folder")};
    if (parser.isSet(screen)) options.screen = parser.value(screen);
    options.android = parser.isSet(android);
    options.screenshot = parser.value(screenshot);
    options.dump_screen = parser.isSet(dump);
    options.list_problems = parser.isSet(list);
    options.check_problems = parser.isSet(check);
    // The paths serve two uses: problems to add or, with --check-problems, the files to list,
    // where at least one is required.
    options.paths = parser.positionalArguments();
    if (options.check_problems && options.paths.isEmpty())
        return {std::nullopt, QStringLiteral("--check-problems takes files or folders")};
    options.export_progress = parser.value(export_progress);
    options.import_progress = parser.value(import_progress);
    if ((parser.isSet(export_progress) && options.export_progress.isEmpty()) ||
        (parser.isSet(import_progress) && options.import_progress.isEmpty()))
        return {std::nullopt, QStringLiteral("--export-progress and --import-progress take a file")};
    if (parser.isSet(export_progress) && parser.isSet(import_progress))
        return {std::nullopt, QStringLiteral("--export-progress and --import-progress are one at a time")};
    options.problems_dir = parser.value(problems);
    if (parser.isSet(problems) && options.problems_dir.isEmpty())
        return {std::nullopt, QStringLiteral("--problems takes a folder")};

    const Choice choices[] = {
        {"ad-fill", {"fill", "no-fill", "error"}},
        {"consent", {"required", "not-required", "by-region"}},
        {"language", LanguageCodes()},
    };
    // For `--ad-fill=maybe` the message is "--ad-fill takes one of: fill, no-fill, error". An
    // absent option passes, although its value is empty.
    for (const auto& choice : choices) {
        const QString value = parser.value(choice.name);
        if (parser.isSet(choice.name) && !choice.allowed.contains(value))
            return {std::nullopt, QStringLiteral("--%1 takes one of: %2").arg(choice.name, choice.allowed.join(", "))};
    }
    // Copied only when given, since value() would otherwise replace the default with an empty
    // string.
    if (parser.isSet(ad_fill)) options.stand_ins.ad_fill = parser.value(ad_fill);
    if (parser.isSet(consent)) options.stand_ins.consent = parser.value(consent);
    options.language = parser.value(language);
    if (parser.isSet(ad_latency)) {
        bool ok = false;
        const int ms = parser.value(ad_latency).toInt(&ok);
        // toInt fails on `1.5`, on an empty value and on numbers beyond int; -5 converts but is
        // refused as negative, and 0 is accepted.
        if (!ok || ms < 0) return {std::nullopt, QStringLiteral("--ad-latency takes a number of milliseconds")};
        options.stand_ins.ad_latency_ms = ms;
    }
    // An empty text beside the options marks a normal run; help gives both options and text, an
    // error the text alone.
    return {options, {}};
}

}  // namespace seki::qt
