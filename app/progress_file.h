#pragma once
#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <optional>

#include "Assets/Script/learning/progress_merge.h"

namespace seki::qt {

// The exported progress: one JSON document, {"format": "seki-progress",
// "version": 1, "exported_ms", "course": {key: value}, "settings": {key:
// value}, "attempts": [{problem, started_ms, first_right, wrong_touches,
// solved, hint}], "review": [{problem, box, due_ms}]}.
inline constexpr int kProgressFileVersion = 1;

QByteArray ProgressJson(const ProgressSnapshot& snapshot, qint64 exported_ms);

// What reading a progress file gave: the progress, or why there is none.
struct ReadProgress {
    enum class Fault { None, Unreadable, Foreign, Newer, Damaged };
    Fault fault = Fault::None;
    QString detail;  // English, for the log and the command line
    std::optional<ProgressSnapshot> snapshot;
};

ReadProgress ReadProgressJson(const QByteArray& bytes);
// At most kMaxProgressFile bytes of a regular file.
ReadProgress ReadProgressFile(const QString& path);
inline constexpr qint64 kMaxProgressFile = 64 << 20;

// Writes the whole file or, on failure, leaves whatever was there; empty
// when written, else why not.
QString WriteProgressFile(const QString& path, const QByteArray& json);

}  // namespace seki::qt
