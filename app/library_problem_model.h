#pragma once
#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QVariantList>
#include <deque>
#include <memory>
#include <optional>
#include <thread>

#include "Assets/Script/learning/visit_record.h"
#include "app/line_pace.h"
#include "library/problem.h"
#include "library/solving.h"

namespace seki::qt {

class LibraryShelf;

// The QML type `LibraryProblemModel`: one problem of the learner's library,
// solved move by move (layouts/LibraryProblem.qml). The learner's move shows
// at once; the tree's answer follows at the course's line pace (the setting
// line_pace_ms), one move per step. Each attempt that ends is one try in the store.
class LibraryProblemModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString problem READ problem WRITE setProblem NOTIFY loaded)
    Q_PROPERTY(QString error READ error NOTIFY loaded)
    // A large file is being read off the UI thread; the board comes when it is done.
    Q_PROPERTY(bool loading READ loading NOTIFY loaded)
    Q_PROPERTY(QString name READ name NOTIFY loaded)
    Q_PROPERTY(QString question READ question NOTIFY loaded)
    // The question says who plays itself: a practice problem's, in the course's words.
    Q_PROPERTY(bool questionSaysWhoPlays READ questionSaysWhoPlays NOTIFY loaded)
    Q_PROPERTY(bool whitePlays READ whitePlays NOTIFY loaded)
    Q_PROPERTY(int size READ size NOTIFY loaded)
    Q_PROPERTY(int left READ left NOTIFY loaded)
    Q_PROPERTY(int top READ top NOTIFY loaded)
    Q_PROPERTY(int columns READ columns NOTIFY loaded)
    Q_PROPERTY(int rows READ rows NOTIFY loaded)
    Q_PROPERTY(QVariantList starPoints READ starPoints NOTIFY loaded)
    // [{x, y, black, last, marked}]: the stones of the shown area now; `last` marks the last move,
    // `marked` a setup stone the question talks about, still on its point.
    Q_PROPERTY(QVariantList stones READ stones NOTIFY positionChanged)
    Q_PROPERTY(State state READ state NOTIFY positionChanged)
    // The comment of the last move shown, as the file writes it.
    Q_PROPERTY(QString comment READ comment NOTIFY positionChanged)
    // Why the last touch played nothing (Taken, Suicide), else None.
    Q_PROPERTY(Notice notice READ notice NOTIFY positionChanged)
    Q_PROPERTY(bool solved READ solved NOTIFY positionChanged)
public:
    enum class State { Playing, Answering, Right, Wrong };
    Q_ENUM(State)
    enum class Notice { None, Taken, Suicide };
    Q_ENUM(Notice)

    explicit LibraryProblemModel(QObject* parent = nullptr);
    ~LibraryProblemModel() override;

    const QString& problem() const { return id_; }
    void setProblem(const QString& id);
    const QString& error() const { return error_; }
    bool loading() const { return loading_; }
    QString name() const;
    QString question() const;
    bool questionSaysWhoPlays() const;
    bool whitePlays() const { return problem_ && problem_->to_play == go::Colour::White; }
    int size() const { return problem_ ? problem_->size : 0; }
    int left() const { return problem_ ? problem_->area.left : 0; }
    int top() const { return problem_ ? problem_->area.top : 0; }
    int columns() const { return problem_ ? problem_->area.Columns() : 0; }
    int rows() const { return problem_ ? problem_->area.Rows() : 0; }
    const QVariantList& starPoints() const { return star_points_; }
    const QVariantList& stones() const { return stones_; }
    State state() const { return state_; }
    const QString& comment() const { return comment_; }
    Notice notice() const { return notice_; }
    bool solved() const { return solved_; }

    // The learner's move; ignored while the tree answers or once the attempt has ended.
    Q_INVOKABLE void play(int x, int y);
    // "Solve again": the first position.
    Q_INVOKABLE void reset();
    // Plays the right line from the first position.
    Q_INVOKABLE void replay();

    // The store to read the problem from and keep the tries in (tests set it; QML finds the engine's own).
    void Use(LibraryShelf* shelf, int pace_ms) {
        shelf_ = shelf;
        pace_ms_ = pace_ms;
    }

signals:
    void loaded();
    void positionChanged();
    // An attempt ended on the board: right or wrong (for the sound).
    void answered(bool right);

private:
    LibraryShelf* Shelf();
    // The problem read (or why not): the board, the progress and the visit start from it.
    void Take(std::optional<library::LibraryProblem> problem, const std::string& why);
    void Show(const go::Board& board, std::optional<go::Point> last);
    // Whether the file marks the point and set a stone of this colour there.
    bool Marked(go::Point p, go::Colour colour) const;
    void StepLater(std::vector<library::SolveStep> steps, library::End end, bool counts);
    void NextStep();

    QString id_;
    QString error_;
    bool loading_ = false;
    LibraryShelf* shelf_ = nullptr;
    std::optional<library::LibraryProblem> problem_;
    std::unique_ptr<library::Solving> solving_;
    QVariantList star_points_;
    QVariantList stones_;
    State state_ = State::Playing;
    QString comment_;
    Notice notice_ = Notice::None;
    bool solved_ = false;
    std::optional<VisitRecord> visit_;  // this screen's attempts, in the history

    std::deque<library::SolveStep> pending_;
    library::End pending_end_ = library::End::None;
    bool pending_counts_ = false;  // whether the steps end an attempt
    QTimer pace_;
    int pace_ms_ = kDefaultLinePaceMs;  // the course's line pace unless the setting says otherwise
    std::jthread reader_;               // a large file's read; joined before the model goes
};

}  // namespace seki::qt
