/*
 * Loads the practice collections from the bundled .sgf files, one folder to a theme, and finds
 * sets and problems in them, and puts their names, questions and comments into the app's language.
 * The lookups go through Sets(), which reads the files on its first call and keeps the result
 * unchanged, so the pointers they return stay good as long as this object does. The text functions
 * are static and load no set.
 */
#include "app/practice_sets.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include "Assets/Script/catalogue/catalogue.h"
#include "app/qml_engine.h"
#include "go/problem_file.h"
#include "library/problem_reading.h"

namespace seki::qt {

const std::vector<PracticeSet>& PracticeSets::Sets() const {
    if (sets_) return *sets_;
    sets_.emplace();
    int id = 0;
    for (const auto& theme : boards::PracticeThemes()) {
        // The id counts down before the folder is read, so a theme without problems still uses up
        // its number: with the second theme empty, the sets are -1 and -3.
        PracticeSet set{--id, &theme, {}};
        const QDir folder(
            ModuleFile(QStringLiteral("practice/") + QString::fromUtf8(theme.folder.data(), theme.folder.size())));
        // File names decide the set's order, compared as text: "10.sgf" comes before "2.sgf".
        for (const QString& name : folder.entryList({QStringLiteral("*.sgf")}, QDir::Files, QDir::Name)) {
            QFile file(folder.filePath(name));
            if (!file.open(QIODevice::ReadOnly)) continue;
            const QByteArray bytes = file.readAll();
            auto read = library::ReadProblemText(std::string_view(bytes.constData(), bytes.size()), name.toStdString());
            for (auto& outcome : read.problems)
                if (outcome.problem) set.problems.push_back(std::move(*outcome.problem));
        }
        // A theme without a readable problem gets no set, so OfChapter gives null for its chapter.
        if (!set.problems.empty()) sets_->push_back(std::move(set));
    }
    return *sets_;
}

const PracticeSet* PracticeSets::Set(int id) const {
    for (const auto& set : Sets())
        if (set.id == id) return &set;
    return nullptr;
}

const PracticeSet* PracticeSets::OfChapter(char chapter) const {
    for (const auto& set : Sets())
        if (set.theme->chapter == chapter) return &set;
    return nullptr;
}

const library::LibraryProblem* PracticeSets::Find(const std::string& problem_id) const {
    for (const auto& set : Sets())
        for (const auto& problem : set.problems)
            if (problem.id == problem_id) return &problem;
    return nullptr;
}

QString PracticeSets::Name(const PracticeSet& set) {
    const Chapter* chapter = FindChapter(set.theme->chapter);
    return chapter ? QCoreApplication::translate("Chapters", chapter->title.c_str()) : QString();
}

std::optional<QString> PracticeSets::Question(const library::LibraryProblem& problem) {
    for (const auto& theme : boards::PracticeThemes()) {
        // The match is by the question's text. An empty answer means this theme does not ask it;
        // otherwise the answer tells the catalogue entries apart.
        const std::string asked_by(theme.AskedBy(problem.question));
        if (!asked_by.empty())
            return QCoreApplication::translate("Questions", problem.question.c_str(), asked_by.c_str());
    }
    return std::nullopt;
}

QString PracticeSets::Comment(const library::LibraryProblem& problem, const std::string& text) {
    if (!Question(problem)) return QString::fromStdString(text);
    const std::string caption = go::CaptionOf(text);
    return caption.empty() ? QString() : QCoreApplication::translate("Captions", caption.c_str());
}

}  // namespace seki::qt
