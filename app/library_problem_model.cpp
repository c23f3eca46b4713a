/*
 * Lets the learner solve one problem, move by move, on a QML screen. setProblem finds the problem
 * on the shelf and reads it at once or on a thread; Take then builds the solver and resets the
 * board. play and replay both give a list of steps to StepLater, and NextStep shows one step per
 * tick of pace_ until the queue is empty, then sets the end state. While steps are left the state
 * is Answering, which makes play ignore touches. Only the file read leaves the model's thread.
 */
#include "app/library_problem_model.h"

#include <QMetaObject>
#include <QQmlEngine>
#include <algorithm>
#include <filesystem>

#include "app/library_shelf.h"
#include "app/line_pace.h"
#include "app/practice_sets.h"
#include "app/qml_engine.h"
#include "boards/problem_board.h"
#include "library/stored_problem.h"

namespace seki::qt {
namespace {

QVariantMap PointEntry(go::Point p) { return {{"x", p.x}, {"y", p.y}}; }

// A copy up to this size is read on the UI thread, well within a frame (about 30 MB/s, so some
// 4 ms); a larger one on a thread of its own while the screen says it is opening the problem.
constexpr std::uintmax_t kReadAtOnceBytes = 128u << 10;

}  // namespace

// The timer fires once per start; NextStep starts it again only while steps remain.
LibraryProblemModel::LibraryProblemModel(QObject* parent) : QObject(parent) {
    pace_.setSingleShot(true);
    connect(&pace_, &QTimer::timeout, this, &LibraryProblemModel::NextStep);
}

LibraryProblemModel::~LibraryProblemModel() = default;

// Looked up on first need, because qmlEngine finds no engine while the constructor runs. A shelf
// given through Use is returned as it is, and its pace is not replaced by the setting.
LibraryShelf* LibraryProblemModel::Shelf() {
    if (shelf_) return shelf_;
    auto* engine = qobject_cast<QmlEngine*>(qmlEngine(this));
    if (!engine) return nullptr;
    shelf_ = &engine->library();
    pace_ms_ = LinePaceMs(&engine->userSettings());
    return shelf_;
}

QString LibraryProblemModel::name() const { return problem_ ? QString::fromStdString(problem_->name) : QString(); }
QString LibraryProblemModel::question() const {
    if (!problem_) return QString();
    // A practice problem asks in the course's words, which the catalogues translate.
    if (const auto translated = PracticeSets::Question(*problem_)) return *translated;
    return QString::fromStdString(problem_->question);
}

bool LibraryProblemModel::questionSaysWhoPlays() const {
    return problem_ && PracticeSets::Question(*problem_).has_value();
}

// Setting the id already held does nothing, even after an error. The old problem is dropped before
// the lookup, so name, size and area read as empty while a large file loads.
void LibraryProblemModel::setProblem(const QString& id) {
    if (id == id_) return;
    id_ = id;
    error_.clear();
    problem_.reset();
    solving_.reset();
    star_points_.clear();
    LibraryShelf* shelf = Shelf();
    if (!shelf) return Take(std::nullopt, "no library");
    LibraryShelf::Source source = shelf->Find(id.toStdString());
    if (source.practice) return Take(std::move(source.practice), {});
    if (!source.Found()) return Take(std::nullopt, source.why);
    std::error_code unknown;
    const auto bytes = std::filesystem::file_size(source.library_dir / source.folder / source.file, unknown);
    // source is moved into the closure, so the file size has to be taken before this line. The
    // closure owns all it needs, since on the thread it runs after this function has returned.
    const auto read = [source = std::move(source), wanted = id.toStdString()] {
        return library::ReadStoredProblem(source.library_dir, source.folder, source.file, wanted);
    };
    if (!unknown && bytes <= kReadAtOnceBytes) {
        library::StoredProblem stored = read();
        return Take(std::move(stored.problem), stored.problem_text);
    }
    loading_ = true;
    emit loaded();
    // The result comes back as a call queued on the model's thread, so the members are changed
    // only there. The id is compared again because another problem may have been set during the
    // read; the late result is then dropped.
    reader_ = std::jthread([this, read, wanted = id] {
        library::StoredProblem stored = read();
        QMetaObject::invokeMethod(this, [this, wanted, stored = std::move(stored)]() mutable {
            if (wanted == id_) Take(std::move(stored.problem), stored.problem_text);
        });
    });
}

// A problem is passed in only after Shelf() has succeeded, which is why shelf_ is used here
// without a check. A failure with no reason still gets a text, so error is not left blank.
void LibraryProblemModel::Take(std::optional<library::LibraryProblem> problem, const std::string& why) {
    loading_ = false;
    problem_ = std::move(problem);
    if (!problem_) {
        error_ = QString::fromStdString(why.empty() ? "no library" : why);
        qCritical("Screen \"%s\": %s", qPrintable(id_), qPrintable(error_));
    } else {
        solving_ = std::make_unique<library::Solving>(*problem_);
        for (go::Point p : boards::StarPoints(problem_->size))
            if (problem_->area.Contains(p)) star_points_.push_back(PointEntry(p));
        solved_ = shelf_->Progress(id_.toStdString()).solved;
        auto* engine = qobject_cast<QmlEngine*>(qmlEngine(this));
        visit_.emplace(id_.toStdString(), engine ? engine->learning() : nullptr);
    }
    // loaded goes out before reset, so the board's size and area are announced before the stones.
    emit loaded();
    reset();
}

// Needs problem_. The colour matters: if a marked black setup stone is captured and White later
// plays there, the point is not in the white setup, so the new stone is unmarked.
bool LibraryProblemModel::Marked(go::Point p, go::Colour colour) const {
    const auto& marked = problem_->marked;
    const auto& setup = colour == go::Colour::Black ? problem_->black : problem_->white;
    return std::find(marked.begin(), marked.end(), p) != marked.end() &&
           std::find(setup.begin(), setup.end(), p) != setup.end();
}

void LibraryProblemModel::Show(const go::Board& board, std::optional<go::Point> last) {
    stones_.clear();
    if (problem_) {
        const boards::BoardArea& area = problem_->area;
        for (int y = area.top; y <= area.bottom; ++y)
            for (int x = area.left; x <= area.right; ++x) {
                const go::Colour colour = board.At({x, y});
                if (colour == go::Colour::Empty) continue;
                QVariantMap stone = PointEntry({x, y});
                stone["black"] = colour == go::Colour::Black;
                stone["last"] = last && *last == go::Point{x, y};
                stone["marked"] = Marked({x, y}, colour);
                stones_.push_back(stone);
            }
    }
    emit positionChanged();
}

void LibraryProblemModel::reset() {
    // After a right answer, solving again is a new attempt; after a wrong one, the same goes on.
    if (visit_ && state_ == State::Right) visit_->Restart();
    // The timer and the queue are cleared together, or a step of the old line would land on the
    // fresh board.
    pace_.stop();
    pending_.clear();
    state_ = State::Playing;
    comment_.clear();
    notice_ = Notice::None;
    // Without a solver there is no problem either, so Show empties the stones and never reads this
    // board; its size does not matter.
    if (!solving_) return Show(go::Board(9), std::nullopt);
    solving_->Reset();
    Show(solving_->Position(), std::nullopt);
}

void LibraryProblemModel::play(int x, int y) {
    if (!solving_ || state_ != State::Playing) return;
    const go::Point p{x, y};
    if (!problem_->area.Contains(p)) return;
    const go::Colour learner = problem_->to_play;
    // Asked before Play so that a refused move can be explained. A refusal leaves the state at
    // Playing and records no try.
    const go::MoveResult tried = solving_->Position().Try(learner, p);
    library::SolveOutcome outcome = solving_->Play(p);
    if (!outcome.played) {
        notice_ = tried.legality == go::Legality::Occupied ? Notice::Taken : Notice::Suicide;
        emit positionChanged();
        return;
    }
    notice_ = Notice::None;
    StepLater(std::move(outcome.steps), outcome.end, true);
}

// Passing false for counts means that watching the line records no try and emits no answered,
// although the state ends at Right.
void LibraryProblemModel::replay() {
    if (!solving_) return;
    reset();
    StepLater(solving_->RightLine(), library::End::Right, false);
}

void LibraryProblemModel::StepLater(std::vector<library::SolveStep> steps, library::End end, bool counts) {
    pending_.assign(std::make_move_iterator(steps.begin()), std::make_move_iterator(steps.end()));
    pending_end_ = end;
    pending_counts_ = counts;
    state_ = State::Answering;
    // The learner's own move shows at once; a replay starts from the first position.
    if (counts)
        NextStep();
    else
        pace_.start(pace_ms_);
}

// With two steps from play, the first shows at once and the timer starts; the second shows a tick
// later, and the same call sets the end state.
void LibraryProblemModel::NextStep() {
    if (!pending_.empty()) {
        const library::SolveStep step = std::move(pending_.front());
        pending_.pop_front();
        // A negative node is no index into the problem's nodes, so such a step leaves the comment
        // alone.
        if (step.node >= 0) {
            const std::string& text = problem_->nodes[static_cast<std::size_t>(step.node)].comment;
            if (!text.empty()) comment_ = PracticeSets::Comment(*problem_, text);
        }
        Show(step.board, step.move);
    }
    if (!pending_.empty()) {
        pace_.start(pace_ms_);
        return;
    }
    switch (pending_end_) {
        case library::End::None:
            state_ = State::Playing;
            break;
        case library::End::Right:
            state_ = State::Right;
            break;
        case library::End::Wrong:
            state_ = State::Wrong;
            break;
    }
    // End::None only gives the turn back to the learner, so nothing is recorded. solved_ can turn
    // true here but a later wrong try does not take it back.
    if (pending_counts_ && pending_end_ != library::End::None) {
        const bool right = pending_end_ == library::End::Right;
        if (shelf_) shelf_->RecordTry(id_.toStdString(), right);
        if (visit_) visit_->Touch(right, right);
        solved_ = solved_ || right;
        emit answered(right);
    }
    emit positionChanged();
}

}  // namespace seki::qt
