/*
 * Maps each screen name to a QML layout and the properties it is created with. The constructor
 * writes the rows, but a row holds only a function; Find runs it the first time the name is asked
 * for and keeps the result in built_, so later calls get the same entry. A name without a row that
 * is formed like a library problem's id gets an entry made on the spot. Objects the properties
 * point at are handed to Keep, so entries and their objects must not be used once the table is
 * gone.
 */
#include "app/layout_table.h"

#include <QCoreApplication>
#include <QFile>
#include <QVariantList>
#include <algorithm>

#include "Assets/Script/catalogue/catalogue.h"
#include "Assets/Script/learning/chapter_end.h"
#include "app/chapter_list_model.h"
#include "app/qml_engine.h"

namespace seki::qt {
namespace {

// Problem screens: one template for every problem, created with the problem's
// name, its chapter's menu and its neighbours in the chapter ("" at the ends).
const QString kProblemLayout = QStringLiteral("ProblemScreen.qml");

QString Q(const std::string& text) { return QString::fromStdString(text); }

// index must be below problems.size(). With three problems, index 0 gives an empty previous and
// the second name as next; index 2 is the last, since 2 + 1 == 3, so next is empty and endClass is
// filled.
QVariantMap ProblemProperties(const Chapter& chapter, std::size_t index) {
    const auto& problems = chapter.problems;
    const bool last = index + 1 == problems.size();
    return {
        {"problem", Q(problems[index].name)},
        {"menu", Q(MenuScreenName(chapter.letter))},
        {"previous", index > 0 ? Q(problems[index - 1].name) : QString()},
        {"next", last ? QString() : Q(problems[index + 1].name)},
        {"endClass", last ? Q(ChapterEnd::ClassName(chapter, ChapterEnd::Where::LastProblem)) : QString()},
    };
}

// A problem in a review run: Next goes on with the run, Previous back to Main.
QVariantMap ReviewProblemProperties(const Problem& problem) {
    return {{"problem", Q(problem.name)}, {"menu", QStringLiteral("Main")}, {"next", Q(kReviewScreen)}};
}

QVariantMap MenuProperties(const Chapter& chapter) {
    QVariantList problems;
    for (const auto& problem : chapter.problems) problems.push_back(Q(problem.name));
    return {
        {"chapter", QString(QChar(chapter.letter))},
        {"title", ChapterTitle(chapter)},
        {"menuClass", Q(chapter.menu)},
        {"problems", problems},
        {"endClass", Q(ChapterEnd::ClassName(chapter, ChapterEnd::Where::Menu))},
    };
}

// A lesson: its boards (layouts/lessons/A1.sgf, A2.sgf, ... as far as they go), the way back to
// its chapter's menu and on to its first problem.
QVariantMap LessonProperties(const Chapter& chapter) {
    QVariantList boards;
    for (int n = 1; n <= 9; ++n) {
        const QString board = QChar(chapter.letter) + QString::number(n);
        // The first missing number ends the lesson: with A1, A2 and A4 present only A1 and A2 are
        // listed, so boards must be numbered without gaps, up to 9.
        if (!QFile::exists(ModuleFile(QStringLiteral("lessons/") + board + QStringLiteral(".sgf")))) break;
        boards.push_back(board);
    }
    // "first" reads problems.front(), so a chapter needs at least one problem before its lesson is
    // opened.
    return {
        {"chapter", QString(QChar(chapter.letter))},
        {"title", ChapterTitle(chapter)},
        {"boards", boards},
        {"menu", Q(MenuScreenName(chapter.letter))},
        {"first", Q(chapter.problems.front().name)},
    };
}

}  // namespace

// The catalogue keeps the English title; the translation catalogues list it (tools/extract-texts).
QString ChapterTitle(const Chapter& chapter) { return QCoreApplication::translate("Chapters", chapter.title.c_str()); }

// True for the prefix and exactly 16 lowercase hex digits, 20 characters in all;
// "sgf:0123456789ABCDEF" fails on its capitals.
bool IsLibraryProblemName(const std::string& name) {
    const std::string_view prefix = kLibraryProblemPrefix;
    if (name.size() != prefix.size() + 16 || !name.starts_with(prefix)) return false;
    return std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(),
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

LayoutTable::LayoutTable() {
    Add("Main", QStringLiteral("Main.qml"), [](const LayoutTable& table) {
        return QVariantMap{{"chapters", QVariant::fromValue(table.Keep(std::make_unique<ChapterListModel>()))}};
    });
    Add(kLibraryScreen, QStringLiteral("LibraryScreen.qml"), [](const LayoutTable&) { return QVariantMap{}; });
    // The row functions run long after this loop, so they refer to the chapter itself and copy i;
    // the catalogue's chapters must stay in place as long as the table.
    for (const auto& chapter : Chapters()) {
        Add(MenuScreenName(chapter.letter), QStringLiteral("ChapterMenu.qml"),
            [&chapter](const LayoutTable&) { return MenuProperties(chapter); });
        Add(LessonScreenName(chapter.letter), QStringLiteral("LessonScreen.qml"),
            [&chapter](const LayoutTable&) { return LessonProperties(chapter); });
        for (std::size_t i = 0; i < chapter.problems.size(); ++i)
            Add(chapter.problems[i].name, kProblemLayout,
                [&chapter, i](const LayoutTable&) { return ProblemProperties(chapter, i); });
    }
    Add(kReviewScreen, QStringLiteral("ReviewRun.qml"), [](const LayoutTable&) { return QVariantMap{}; });
    Add(kProgressScreen, QStringLiteral("Progress.qml"), [](const LayoutTable&) { return QVariantMap{}; });
    for (const auto& chapter : Chapters())
        for (const auto& problem : chapter.problems)
            Add(ReviewScreenName(problem), kProblemLayout,
                [&problem](const LayoutTable&) { return ReviewProblemProperties(problem); });
}

void LayoutTable::Add(const std::string& name, QString file, Properties properties) {
    const bool added = rows_.try_emplace(name, Row{std::move(file), std::move(properties)}).second;
    if (!added) qFatal("LayoutTable: the screen name %s is given twice", name.c_str());
}

// Const because the row functions see a const table. When kept_ grows, only the owning pointers
// move, so the address returned stays good.
QObject* LayoutTable::Keep(std::unique_ptr<QObject> object) const {
    return kept_.emplace_back(std::move(object)).get();
}

// Map nodes do not move when others are added, so a returned pointer holds until the table is
// destroyed. Null means the name is neither a row nor formed like a library problem's.
const LayoutEntry* LayoutTable::Find(const std::string& name) const {
    if (auto built = built_.find(name); built != built_.end()) return &built->second;
    auto row = rows_.find(name);
    if (row == rows_.end()) {
        // A library problem, on its own or in a review run ("Review sgf:..."), whose Next goes on with the run.
        const std::string review_prefix = LibraryReviewScreenName("");
        const bool in_review = name.starts_with(review_prefix);
        const std::string id = in_review ? name.substr(review_prefix.size()) : name;
        // Only the form of the id is checked; an id that no library holds still gets a screen, and
        // the lookup fails later.
        if (!IsLibraryProblemName(id)) return nullptr;
        QVariantMap properties{{"problem", Q(id)}};
        if (in_review) properties["review"] = true;
        return &built_.emplace(name, LayoutEntry{QStringLiteral("LibraryProblem.qml"), properties}).first->second;
    }
    return &built_.emplace(name, LayoutEntry{row->second.file, row->second.properties(*this)}).first->second;
}

// Sorted, as the map orders them. Library problem screens are not among them, even once built.
std::vector<std::string> LayoutTable::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, row] : rows_) names.push_back(name);
    return names;
}

LayoutTable::~LayoutTable() = default;

}  // namespace seki::qt
