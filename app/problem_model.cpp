/*
 * Turns a problem or a lesson into lists that QML can draw, and carries touches, hints and played
 * lines between the screen and the board's play. Naming a problem or lesson forgets the last one,
 * reads its .sgf text and builds layout, lists and play from it, or leaves an error text. Touches,
 * replays and steps change the play first; ShowStep then rebuilds what lies over the board from it
 * and tells the screen. The play exists only while the layout does, so code that has checked play_
 * may read layout_.
 */
#include "app/problem_model.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QQuickItem>
#include <QVariantMap>
#include <algorithm>
#include <optional>
#include <string>

#include "Assets/Script/problems/counting_entries.h"
#include "Assets/Script/problems/hint_ideas.h"
#include "app/line_pace.h"
#include "app/qml_engine.h"
#include "boards/problem_file_reading.h"
#include "platform/settings_store.h"

namespace seki::qt {
namespace {

QVariantMap PointEntry(go::Point p) { return {{"x", p.x}, {"y", p.y}}; }

QString Q(const std::string& text) { return QString::fromStdString(text); }

// The row alone: the entry fields and the stone objects, so that a screen
// whose file cannot be read still has an object for every field.
void FromRow(const Problem& row, ProblemModel::Lists& lists) {
    // The first expected value belongs to the first counting entry, and so on; the shorter of the
    // two lists sets how many fields there are.
    if (row.kind == ProblemKind::Counting)
        for (std::size_t i = 0; i < std::min(row.expected.size(), kCountingEntries.size()); ++i)
            lists.entries.push_back(Q(std::string(kCountingEntries[i].field)));
    for (const auto& field : row.shown) lists.stone_fields.push_back(Q(field));
    for (const auto& field : row.hidden) lists.stone_fields.push_back(Q(field));
}

// The file keeps the English text; the catalogues key its translations by the board's name in
// the context ("Questions" for a problem's question, "Lessons" for a lesson's text).
void FromLayout(const char* context, const boards::ProblemBoard& layout, ProblemModel::Lists& lists) {
    lists.question = QCoreApplication::translate(context, layout.question.c_str(), layout.name.c_str());
    // Outside the shown area a stone is not drawn, unless a field needs its object.
    std::vector<const boards::BoardStone*> drawn;
    for (const auto& stone : layout.setup)
        if (!stone.field.empty() || layout.area.Contains(stone.point)) drawn.push_back(&stone);
    for (const auto* stone : drawn) {
        QVariantMap entry = PointEntry(stone->point);
        entry["black"] = stone->colour == go::Colour::Black;
        entry["field"] = Q(stone->field);
        lists.stones.push_back(entry);
    }
    // Answers are listed wherever they lie, unlike marks, star points and counted points, which
    // are dropped outside the shown area.
    for (const auto& answer : layout.answers) {
        QVariantMap entry = PointEntry(answer.point);
        entry["field"] = Q(answer.field);
        entry["mark"] = answer.mark;
        lists.answers.push_back(entry);
    }
    for (go::Point p : layout.marked) {
        if (!layout.area.Contains(p)) continue;
        QVariantMap entry = PointEntry(p);
        auto at = std::find_if(drawn.begin(), drawn.end(), [p](const auto* stone) { return stone->point == p; });
        // The place of the marked stone in lists.stones, or -1 on an empty point. It holds because
        // lists.stones was filled from drawn in the same order, one entry each: a mark on the
        // third drawn stone gets 2.
        entry["stone"] = at == drawn.end() ? -1 : static_cast<int>(at - drawn.begin());
        entry["black"] = at != drawn.end() && (*at)->colour == go::Colour::Black;
        lists.marks.push_back(entry);
    }
    for (go::Point p : boards::StarPoints(layout.size))
        if (layout.area.Contains(p)) lists.star_points.push_back(PointEntry(p));
    for (go::Point p : layout.counted)
        if (layout.area.Contains(p)) lists.counted.push_back(PointEntry(p));
}

// One folder for every model in the process. It is read at each setProblem, so it has to be set
// before the first problem opens; empty means the bundled files alone.
QString& FileFolder() {
    static QString folder;
    return folder;
}

// A problem's file: from the --problems folder under the rules of every
// problem file read from disk (a pipe, a device or a huge file there neither
// holds nor fills the app), else the bundled one.
struct ProblemText {
    QString path;
    std::optional<std::string> text;
    QString why;  // when there is no text
};

// A file missing from the folder falls back to the bundled one, so the folder may hold just a few
// problems. A file that exists there but cannot be read does not fall back: it comes back without
// text, and the reason reaches the screen's error.
ProblemText ReadProblemText(const QString& name) {
    const QString file = name + QStringLiteral(".sgf");
    const QString on_disk = FileFolder() + "/" + file;
    if (!FileFolder().isEmpty() && QFileInfo::exists(on_disk)) {
        SmallFile read = boards::ReadProblemText(on_disk.toStdString());
        // The reason is filled in even when the text was read, so check text first and look at why
        // only when there is none.
        return {on_disk, std::move(read.text), "cannot be read: " + Q(read.problem)};
    }
    QFile bundled(ModuleFile(QStringLiteral("problems/") + file));
    if (!bundled.open(QIODevice::ReadOnly)) return {bundled.fileName(), std::nullopt, QStringLiteral("is missing")};
    const QByteArray text = bundled.readAll();
    return {bundled.fileName(), std::string(text.constData(), text.size()), {}};
}

// The key under which ShowStep files a point whose stone is gone: x 3, y 4 gives "3,4".
QString PointKey(go::Point p) { return QString::number(p.x) + "," + QString::number(p.y); }

// The wrong touches of a visit after which a hint may be asked for, and how many hints there are.
constexpr int kWrongTouchesBeforeHints = 2;
// The first hint marks an area of the board, the second gives an idea in words; hint() counts on
// this order.
constexpr int kHints = 2;

// The paces offered, slow to quick.
constexpr int kPaces[] = {1600, kDefaultLinePaceMs, 400};

}  // namespace

void ProblemModel::ReadFilesFrom(const QString& folder) { FileFolder() = folder; }

// The same name again does nothing: the file is not read anew and the hint count stays. A new name
// clears the lesson, since the model shows one or the other.
void ProblemModel::setProblem(const QString& name) {
    if (name == problem_) return;
    problem_ = name;
    lesson_.clear();
    Forget();
    const Problem* row = FindProblem(name.toStdString());
    multi_point_ = row && row->kind == ProblemKind::MultiPoint;
    const ProblemText file = ReadProblemText(name);
    // The row counts only when its name is exactly the one asked for, whatever FindProblem
    // returned.
    if (!row || row->name != name.toStdString()) {
        error_ = name + ": no problem has this name";
    } else if (!file.text) {
        FromRow(*row, lists_);
        error_ = name + ": the problem file " + file.path + " " + file.why;
    } else {
        FromRow(*row, lists_);
        Take(boards::BuildProblemBoard(*row, *file.text, file.path.toStdString()), "Questions");
    }
    wrong_touches_ = 0;
    hints_ = 0;
    hint_area_.clear();
    hint_idea_.clear();
    Opened();
    emit hintChanged();
}

// A lesson has no row in the problem table, so its lists come from the layout alone, and its file
// is always the bundled one.
void ProblemModel::setLesson(const QString& name) {
    if (name == lesson_) return;
    lesson_ = name;
    problem_.clear();
    Forget();
    multi_point_ = false;
    QFile file(ModuleFile(QStringLiteral("lessons/") + name + QStringLiteral(".sgf")));
    if (!file.open(QIODevice::ReadOnly)) {
        error_ = name + ": the lesson's board " + file.fileName() + " is missing";
    } else {
        const QByteArray text = file.readAll();
        Take(boards::BuildLessonBoard(std::string_view(text.constData(), text.size()), file.fileName().toStdString()),
             "Lessons");
    }
    Opened();
}

// Runs before anything new is read, so a failed load shows empty lists and not the last board's.
// The play was made from the layout and goes first.
void ProblemModel::Forget() {
    play_.reset();
    layout_.reset();
    error_.clear();
    lists_ = {};
}

// Without a layout the lists keep just what FromRow put there, and no play is made, which turns
// touches and replays into no-ops. The play is made from the member layout_, not from the local
// result, which ends with this call.
void ProblemModel::Take(boards::BoardResult built, const char* texts) {
    layout_ = std::move(built.layout);
    error_ = Q(built.error);
    if (!layout_) return;
    FromLayout(texts, *layout_, lists_);
    play_.emplace(*layout_);
}

// The last step of both setters, once error_, lists_ and play_ are final, because the signals sent
// here make the screen read them.
void ProblemModel::Opened() {
    // The screen still opens, with its stones off the board.
    if (!error_.isEmpty()) qCritical("%s", qPrintable(error_));
    notice_ = NoTouch;
    ShowStep();
    emit changed();
}

// Until a behaviour is set, Shown answers false, and touch and hint do nothing.
void ProblemModel::setBehaviour(BehaviourItem* behaviour) {
    if (behaviour == behaviour_) return;
    behaviour_ = behaviour;
    emit behaviourChanged();
}

QString ProblemModel::operationAt(int x, int y) const { return layout_ ? Q(layout_->OperationAt({x, y})) : QString(); }

// A field without an item counts as not shown. So does an item whose parent is hidden, since
// isVisible gives the effective visibility.
bool ProblemModel::Shown(const std::string& field) const {
    if (!behaviour_) return false;
    const auto* item = qobject_cast<QQuickItem*>(behaviour_->fields().value(Q(field)).value<QObject*>());
    return item && item->isVisible();
}

ProblemModel::Outcome ProblemModel::touch(int x, int y) {
    if (!play_ || !behaviour_) return NoTouch;
    // The play decides what the touch means; it asks the screen which fields are visible and has
    // the behaviour run the operations it names.
    const boards::TouchOutcome outcome = play_->Touch(
        {x, y}, [this](const std::string& field) { return Shown(field); },
        [this](const std::string& operation) { behaviour_->run(Q(operation)); });
    const bool says_why = outcome == boards::TouchOutcome::Taken || outcome == boards::TouchOutcome::Suicide;
    // The cast goes by number, so Outcome and boards::TouchOutcome must keep the same values for
    // the same names. Outcomes other than these two clear the notice.
    notice_ = says_why ? static_cast<Outcome>(outcome) : NoTouch;
    // Equality, not "at least", sends the signal once: the second wrong touch makes hints ready,
    // and a third changes nothing about that.
    if (outcome == boards::TouchOutcome::Wrong && ++wrong_touches_ == kWrongTouchesBeforeHints) emit hintChanged();
    ShowStep(outcome == boards::TouchOutcome::Wrong || outcome == boards::TouchOutcome::Right);
    return static_cast<Outcome>(outcome);
}

void ProblemModel::replay() {
    if (!play_) return;
    play_->ShowProof([this](const std::string& field) { return Shown(field); });
    notice_ = NoTouch;
    ShowStep(true);
}

void ProblemModel::clearLine() {
    if (play_) play_->ClearLine();
    notice_ = NoTouch;
    ShowStep();
}

// True from the second wrong touch until both hints are given.
bool ProblemModel::hintReady() const { return play_ && wrong_touches_ >= kWrongTouchesBeforeHints && hints_ < kHints; }

void ProblemModel::hint() {
    if (!hintReady() || !behaviour_) return;
    // The count goes up before the signal, so a screen that asks hintReady on hintChanged gets the
    // new answer. UseHint runs with the first hint only.
    if (++hints_ == 1) {
        behaviour_->run(QStringLiteral("UseHint"));
        for (go::Point p : play_->HintArea([this](const std::string& field) { return Shown(field); }))
            hint_area_.push_back(PointEntry(p));
    } else {
        // The idea is chosen by the first letter of the problem's name: "G3" would ask with G.
        const std::string idea(HintIdea(problem_.isEmpty() ? '\0' : problem_.front().toLatin1()));
        hint_idea_ = QCoreApplication::translate("Behaviours", idea.c_str());
    }
    emit hintChanged();
}

// A wrong move counts only when the file gives a refutation to play out.
bool ProblemModel::hasLines() const {
    return hasProof() || (layout_ && std::any_of(layout_->wrong.begin(), layout_->wrong.end(),
                                                 [](const go::WrongMove& wrong) { return !wrong.refutation.empty(); }));
}

// Null when this object does not belong to a QmlEngine; pace() then gives the default and setPace
// does nothing.
UserSettings* ProblemModel::Settings() const {
    auto* engine = qobject_cast<QmlEngine*>(qmlEngine(this));
    return engine ? &engine->userSettings() : nullptr;
}

int ProblemModel::pace() const { return LinePaceMs(Settings()); }

void ProblemModel::setPace(int ms) {
    // Compared with the pace in force: choosing 800 while nothing is stored writes nothing, as 800
    // is already the default.
    if (!Settings() || ms == pace()) return;
    Settings()->setValue(QString::fromStdString(setting::kLinePace), QString::number(ms));
    emit paceChanged();
}

void ProblemModel::nextPace() {
    const int now = pace();
    const auto* at = std::find(std::begin(kPaces), std::end(kPaces), now);
    // Goes round 1600, 800, 400 and back to 1600. A stored pace that is not offered, such as 1000,
    // also leads to 1600.
    setPace(at == std::end(kPaces) || at + 1 == std::end(kPaces) ? kPaces[0] : *(at + 1));
}

// Steps within a line already shown, so ShowStep runs without started and lineStarted is not sent
// again.
void ProblemModel::setLineStep(int step) {
    if (play_ && play_->SetStep(step)) ShowStep();
}

// Everything is rebuilt from the play on each call. Without a play the lists stay empty and
// lineChanged is still sent, which takes the last line off the screen.
void ProblemModel::ShowStep(bool started) {
    line_stones_.clear();
    line_gone_.clear();
    line_touch_.clear();
    line_caption_.clear();
    if (play_) {
        const boards::LineStep& step = play_->Overlay();
        for (const auto& stone : step.added) {
            if (!layout_->area.Contains(stone.point)) continue;
            QVariantMap entry = PointEntry(stone.point);
            entry["black"] = stone.colour == go::Colour::Black;
            entry["last"] = stone.point == step.move;
            entry["number"] = play_->MoveNumber(stone.point);
            line_stones_.push_back(entry);
        }
        for (go::Point p : step.gone) line_gone_.insert(PointKey(p), true);
    }
    if (play_ && play_->Touched()) line_touch_ = {PointEntry(*play_->Touched())};
    // The file keeps the English reason; one translation serves every problem that gives it.
    if (play_ && !play_->Caption().empty())
        line_caption_ = QCoreApplication::translate("Captions", play_->Caption().c_str());
    emit lineChanged();
    // Sent after lineChanged, so that whoever starts playing the line finds its first stones in
    // place. A touch or replay that leaves no steps to play starts nothing.
    if (started && lineSteps() > 0) emit lineStarted();
}

}  // namespace seki::qt
