/*
 * Turns a progress snapshot into a JSON document and back, and moves that document to and from the
 * disk. Reading goes from the coarse to the fine: the file's kind and size, the JSON syntax, the
 * format name, the version, the presence of the four parts, then their entries. The first failure
 * ends it with a fault and a detail, so a snapshot comes back only when the whole document has
 * passed. The small readers answer a wrong type or range with an empty optional, which
 * ReadProgressJson reports as damage.
 */
#include "app/progress_file.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace seki::qt {
namespace {

const QString kFormat = QStringLiteral("seki-progress");

QString Q(const std::string& text) { return QString::fromStdString(text); }

ReadProgress Fail(ReadProgress::Fault fault, QString detail) { return {fault, std::move(detail), std::nullopt}; }

// A JSON number that is a whole number a double holds exactly.
std::optional<qint64> Whole(const QJsonValue& value) {
    if (!value.isDouble()) return std::nullopt;
    const double number = value.toDouble();
    if (number != static_cast<double>(static_cast<qint64>(number)) || number > 9e15 || number < -9e15)
        return std::nullopt;
    // What gets here lies within 9e15 either way, below 2^53 = 9007199254740992, up to which a
    // double tells each whole number from the next. A value such as 2.5 has been turned away, as
    // it casts to 2.
    return static_cast<qint64>(number);
}

// The type is tested because toBool() gives false for anything that is no boolean, so a 1 or a
// "true" would pass as false.
std::optional<bool> Flag(const QJsonValue& value) {
    if (!value.isBool()) return std::nullopt;
    return value.toBool();
}

std::optional<Attempt> AttemptFrom(const QJsonValue& value) {
    // Any other kind of value gives an empty object here, so the lookups find nothing and the
    // isObject() test can wait for the condition below.
    const QJsonObject row = value.toObject();
    const auto started = Whole(row["started_ms"]);
    const auto wrong = Whole(row["wrong_touches"]);
    const auto first_right = Flag(row["first_right"]);
    const auto solved = Flag(row["solved"]);
    // The one member a row may lack: without it the attempt counts as made with no hint, but a
    // hint that is no boolean still rejects the row.
    const auto hint = row.contains("hint") ? Flag(row["hint"]) : std::optional<bool>(false);
    // The null tests stand before the range tests, so *wrong is read only when it holds a value.
    // The upper bound keeps it well inside the int it is cast to.
    if (!value.isObject() || !row["problem"].isString() || row["problem"].toString().isEmpty() || !started || !wrong ||
        *wrong < 0 || *wrong > 1'000'000 || !first_right || !solved || !hint)
        return std::nullopt;
    return Attempt{.problem = row["problem"].toString().toStdString(),
                   .started_ms = *started,
                   .first_right = *first_right,
                   .wrong_touches = static_cast<int>(*wrong),
                   .solved = *solved,
                   .hint = *hint};
}

std::optional<ReviewBox> BoxFrom(const QJsonValue& value) {
    const QJsonObject row = value.toObject();
    const auto box = Whole(row["box"]);
    const auto due = Whole(row["due_ms"]);
    // Boxes run from 1 to 5, so a 0 or a 6 rejects the row. The due time may be any whole number
    // that Whole accepts.
    if (!value.isObject() || !row["problem"].isString() || row["problem"].toString().isEmpty() || !box || *box < 1 ||
        *box > 5 || !due)
        return std::nullopt;
    return ReviewBox{row["problem"].toString().toStdString(), static_cast<int>(*box), *due};
}

}  // namespace

QByteArray ProgressJson(const ProgressSnapshot& snapshot, qint64 exported_ms) {
    QJsonObject course;
    for (const auto& [key, value] : snapshot.course) course[Q(key)] = value;
    QJsonObject settings;
    for (const auto& [key, value] : snapshot.settings) settings[Q(key)] = Q(value);
    // Times are written as doubles. Present ones, near 1.8e12 ms, are far below the 9e15 limit in
    // Whole, so they are read back exactly.
    QJsonArray attempts;
    for (const Attempt& attempt : snapshot.attempts)
        attempts.append(QJsonObject{{"problem", Q(attempt.problem)},
                                    {"started_ms", static_cast<double>(attempt.started_ms)},
                                    {"first_right", attempt.first_right},
                                    {"wrong_touches", attempt.wrong_touches},
                                    {"solved", attempt.solved},
                                    {"hint", attempt.hint}});
    QJsonArray review;
    for (const ReviewBox& box : snapshot.review)
        review.append(
            QJsonObject{{"problem", Q(box.problem)}, {"box", box.box}, {"due_ms", static_cast<double>(box.due_ms)}});
    return QJsonDocument(QJsonObject{{"format", kFormat},
                                     {"version", kProgressFileVersion},
                                     {"exported_ms", static_cast<double>(exported_ms)},
                                     {"course", course},
                                     {"settings", settings},
                                     {"attempts", attempts},
                                     {"review", review}})
        .toJson();
}

ReadProgress ReadProgressJson(const QByteArray& bytes) {
    using Fault = ReadProgress::Fault;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError) return Fail(Fault::Foreign, "not JSON: " + error.errorString());
    const QJsonObject root = document.object();
    if (!document.isObject() || root["format"].toString() != kFormat)
        return Fail(Fault::Foreign, QStringLiteral("not a Seki progress file"));
    // The version is judged before the parts, so that a file with a later layout is called newer
    // and not damaged: with the current version 1, a 2 is Newer, while 0, 1.5 or no number is
    // Damaged.
    const auto version = Whole(root["version"]);
    if (!version || *version < 1) return Fail(Fault::Damaged, QStringLiteral("its version is no version"));
    if (*version > kProgressFileVersion)
        return Fail(Fault::Newer, QStringLiteral("made by a newer Seki (file version %1)").arg(*version));

    const auto damaged = [](const QString& what) { return Fail(Fault::Damaged, what); };
    // toObject() and toArray() turn a missing or mistyped part into an empty one. Without these
    // tests, a file that lost its attempts would read as one that has none.
    for (const char* part : {"course", "settings"})
        if (!root[part].isObject()) return damaged(QStringLiteral("its %1 is missing").arg(part));
    for (const char* part : {"attempts", "review"})
        if (!root[part].isArray()) return damaged(QStringLiteral("its %1 is missing").arg(part));

    ProgressSnapshot snapshot;
    const QJsonObject course = root["course"].toObject();
    for (auto it = course.begin(); it != course.end(); ++it) {
        const auto value = Whole(it.value());
        // The snapshot keeps 32-bit values: 2147483647 passes, and 2147483648 is refused here
        // before the cast could change it.
        if (!value || *value < INT32_MIN || *value > INT32_MAX)
            return damaged(QStringLiteral("the value of %1 is no whole number").arg(it.key()));
        snapshot.course[it.key().toStdString()] = static_cast<std::int32_t>(*value);
    }
    const QJsonObject settings = root["settings"].toObject();
    for (auto it = settings.begin(); it != settings.end(); ++it) {
        if (!it.value().isString()) return damaged(QStringLiteral("the setting %1 is no text").arg(it.key()));
        snapshot.settings[it.key().toStdString()] = it.value().toString().toStdString();
    }
    for (const QJsonValue& row : root["attempts"].toArray()) {
        const auto attempt = AttemptFrom(row);
        if (!attempt) return damaged(QStringLiteral("an attempt is incomplete"));
        snapshot.attempts.push_back(*attempt);
    }
    for (const QJsonValue& row : root["review"].toArray()) {
        const auto box = BoxFrom(row);
        if (!box) return damaged(QStringLiteral("a review box is incomplete"));
        snapshot.review.push_back(*box);
    }
    return {Fault::None, {}, std::move(snapshot)};
}

ReadProgress ReadProgressFile(const QString& path) {
    const QFileInfo info(path);
    if (!info.isFile()) return Fail(ReadProgress::Fault::Unreadable, QStringLiteral("%1 is no file").arg(path));
    // The limit is 64 << 20 = 67108864 bytes; a file of exactly that size is still read.
    if (info.size() > kMaxProgressFile)
        return Fail(ReadProgress::Fault::Foreign, QStringLiteral("%1 is too large for a progress file").arg(path));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return Fail(ReadProgress::Fault::Unreadable, file.errorString());
    // The read has a bound of its own, as the file may have grown since its size was taken.
    return ReadProgressJson(file.read(kMaxProgressFile + 1));
}

QString WriteProgressFile(const QString& path, const QByteArray& json) {
    // The new file is renamed into place: over a pipe or a device (/dev/null)
    // that would put a file where the system keeps something else.
    const QFileInfo there(path);
    if (there.exists() && !there.isFile()) return QStringLiteral("%1 is no regular file").arg(path);
    QSaveFile file(path);
    // QSaveFile writes to a temporary file, and commit() puts it in place of the old one. The
    // tests run from left to right, so after a short write commit() is not reached and the old
    // file stays.
    if (!file.open(QIODevice::WriteOnly) || file.write(json) != json.size() || !file.commit())
        return file.errorString();
    return {};
}

}  // namespace seki::qt
