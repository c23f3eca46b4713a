#pragma once
#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <optional>
#include <vector>

#include "app/behaviour_item.h"
#include "app/user_settings.h"
#include "boards/lesson_board.h"
#include "boards/problem_board.h"
#include "boards/problem_play.h"

namespace seki::qt {

// The QML type `ProblemModel`: one problem's screen as data for the layout
// template (layouts/ProblemScreen.qml), read from the bundled problem file
// and the problem's catalogue row when `problem` is set:
//
//     ProblemModel { id: model; problem: "AAA" }
//     Repeater { model: model.stones; delegate: Stone { ... modelData.x ... } }
//
// Points are board coordinates (column x, row y from the top left, as SGF).
class ProblemModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString problem READ problem WRITE setProblem NOTIFY changed)
    // Or a lesson's board (layouts/lessons/<name>.sgf): its text as the
    // question, its line to step from the setup; no point is touchable.
    Q_PROPERTY(QString lesson READ lesson WRITE setLesson NOTIFY changed)
    Q_PROPERTY(QString error READ error NOTIFY changed)
    Q_PROPERTY(int size READ size NOTIFY changed)
    Q_PROPERTY(int left READ left NOTIFY changed)
    Q_PROPERTY(int top READ top NOTIFY changed)
    Q_PROPERTY(int columns READ columns NOTIFY changed)
    Q_PROPERTY(int rows READ rows NOTIFY changed)
    Q_PROPERTY(QString question READ question NOTIFY changed)
    // [{x, y, black, field}]: every setup stone in the view; field names the hidden ones.
    Q_PROPERTY(QVariantList stones READ stones NOTIFY changed)
    // [{x, y, field, mark}]: the objects of the solution, BS first.
    Q_PROPERTY(QVariantList answers READ answers NOTIFY changed)
    // [{x, y, stone, black}]: the points the question marks; stone is the
    // index in `stones` of the stone there, or -1 for an empty point.
    Q_PROPERTY(QVariantList marks READ marks NOTIFY changed)
    Q_PROPERTY(QVariantList starPoints READ starPoints NOTIFY changed)
    // Counting: the entry fields, "Black" then "White" where asked.
    Q_PROPERTY(QStringList entries READ entries NOTIFY changed)
    // The stone objects the problem's row names (BS..., WS...), placed on the
    // board or not: a file that cannot be read still leaves none unbound.
    Q_PROPERTY(QStringList stoneFields READ stoneFields NOTIFY changed)
    // Whether the problem is solved by finding several points.
    Q_PROPERTY(bool multiPoint READ multiPoint NOTIFY changed)
    // Whether the right answer has a line to play out.
    Q_PROPERTY(bool hasProof READ hasProof NOTIFY changed)
    // Whether a touch may lay a line of more than one move over the board.
    Q_PROPERTY(bool hasLines READ hasLines NOTIFY changed)
    // Counting: [{x, y}], the points a right count is made of; territory or liberties.
    Q_PROPERTY(QVariantList counted READ counted NOTIFY changed)
    Q_PROPERTY(bool countedTerritory READ countedTerritory NOTIFY changed)

    // The problem's behaviour, whose operations a touch runs and whose bound
    // objects show what they did.
    Q_PROPERTY(seki::qt::BehaviourItem* behaviour READ behaviour WRITE setBehaviour NOTIFY behaviourChanged)

    // The line played out over the drawn position after a touch (see touch):
    // lineStep of lineSteps moves are on the board.
    Q_PROPERTY(int lineStep READ lineStep WRITE setLineStep NOTIFY lineChanged)
    Q_PROPERTY(int lineSteps READ lineSteps NOTIFY lineChanged)
    // [{x, y, black, last, number}]: the stones the line has put where the
    // drawn position has none; number is the line's move that put it there (0: none).
    Q_PROPERTY(QVariantList lineStones READ lineStones NOTIFY lineChanged)
    // {"x,y": true} for the drawn stones the line has taken away.
    Q_PROPERTY(QVariantMap lineGone READ lineGone NOTIFY lineChanged)
    // [{x, y}]: the point a wrong touch touched, or none.
    Q_PROPERTY(QVariantList lineTouch READ lineTouch NOTIFY lineChanged)
    // Why a wrong move fails, as the file tells; "" where it tells nothing.
    Q_PROPERTY(QString lineCaption READ lineCaption NOTIFY lineChanged)
    Q_PROPERTY(bool lineIsProof READ lineIsProof NOTIFY lineChanged)
    // Hints, once two wrong touches are made in a visit: how many are shown
    // (0 to 2), whether another may be asked for, the first's points
    // [{x, y}] (where the answer lies) and the second's words (the chapter's idea).
    Q_PROPERTY(int hints READ hints NOTIFY hintChanged)
    Q_PROPERTY(bool hintReady READ hintReady NOTIFY hintChanged)
    Q_PROPERTY(QVariantList hintArea READ hintArea NOTIFY hintChanged)
    Q_PROPERTY(QString hintIdea READ hintIdea NOTIFY hintChanged)
    // How long a played line shows each move, in ms: the setting line_pace_ms.
    Q_PROPERTY(int pace READ pace WRITE setPace NOTIFY paceChanged)
    // A touch that wrote nothing, Taken or Suicide, for the screen to say why
    // until the next touch; NoTouch otherwise.
    Q_PROPERTY(Outcome notice READ notice NOTIFY lineChanged)
public:
    // What a touch was (boards::TouchOutcome).
    enum Outcome {
        NoTouch = static_cast<int>(boards::TouchOutcome::None),
        Wrong = static_cast<int>(boards::TouchOutcome::Wrong),
        Right = static_cast<int>(boards::TouchOutcome::Right),
        Found = static_cast<int>(boards::TouchOutcome::Found),
        Again = static_cast<int>(boards::TouchOutcome::Again),
        SkipLine = static_cast<int>(boards::TouchOutcome::SkipLine),
        ClearLine = static_cast<int>(boards::TouchOutcome::ClearLine),
        Taken = static_cast<int>(boards::TouchOutcome::Taken),
        Suicide = static_cast<int>(boards::TouchOutcome::Suicide),
    };
    Q_ENUM(Outcome)

    using QObject::QObject;

    // Problem files in this folder stand in for the bundled ones of the same
    // name, so that edited files are seen without a rebuild; "": none.
    static void ReadFilesFrom(const QString& folder);

    const QString& problem() const { return problem_; }
    void setProblem(const QString& name);
    const QString& lesson() const { return lesson_; }
    void setLesson(const QString& name);
    const QString& error() const { return error_; }
    int size() const { return layout_ ? layout_->size : 0; }
    int left() const { return layout_ ? layout_->area.left : 0; }
    int top() const { return layout_ ? layout_->area.top : 0; }
    int columns() const { return layout_ ? layout_->area.Columns() : 0; }
    int rows() const { return layout_ ? layout_->area.Rows() : 0; }
    // Made once per problem: bindings read them many times.
    const QString& question() const { return lists_.question; }
    const QVariantList& stones() const { return lists_.stones; }
    const QVariantList& answers() const { return lists_.answers; }
    const QVariantList& marks() const { return lists_.marks; }
    const QVariantList& starPoints() const { return lists_.star_points; }
    const QStringList& entries() const { return lists_.entries; }
    const QStringList& stoneFields() const { return lists_.stone_fields; }

    bool multiPoint() const { return multi_point_; }
    bool hasProof() const { return layout_ && !layout_->proof.empty(); }
    bool hasLines() const;
    const QVariantList& counted() const { return lists_.counted; }
    bool countedTerritory() const { return layout_ && layout_->counted_territory; }

    BehaviourItem* behaviour() const { return behaviour_; }
    void setBehaviour(BehaviourItem* behaviour);

    int lineStep() const { return play_ ? play_->Step() : 0; }
    void setLineStep(int step);
    int lineSteps() const { return play_ ? static_cast<int>(play_->Line().size()) : 0; }
    const QVariantList& lineStones() const { return line_stones_; }
    const QVariantMap& lineGone() const { return line_gone_; }
    const QVariantList& lineTouch() const { return line_touch_; }
    const QString& lineCaption() const { return line_caption_; }
    bool lineIsProof() const { return play_ && play_->LineIsProof(); }
    Outcome notice() const { return notice_; }
    int hints() const { return hints_; }
    bool hintReady() const;
    const QVariantList& hintArea() const { return hint_area_; }
    const QString& hintIdea() const { return hint_idea_; }
    // The next hint; the first is recorded with the visit's attempt.
    Q_INVOKABLE void hint();
    int pace() const;
    void setPace(int ms);
    // The next of the offered paces, from slow to quick and round again.
    Q_INVOKABLE void nextPace();

    // The operation a touch on the point runs, for the screen dump; "" where a touch runs nothing.
    Q_INVOKABLE QString operationAt(int x, int y) const;
    // A touch on the point: runs its operation through the behaviour where
    // the touch means one, lays the line it calls for over the board, and
    // says what the touch was.
    Q_INVOKABLE seki::qt::ProblemModel::Outcome touch(int x, int y);
    // The right answer's proving line again, from the position drawn now.
    Q_INVOKABLE void replay();
    Q_INVOKABLE void clearLine();

signals:
    void changed();
    void behaviourChanged();
    void lineChanged();
    // A new line is on the board, to be played from its step.
    void lineStarted();
    void paceChanged();
    void hintChanged();

public:
    // What the layout template reads, in QML's types.
    struct Lists {
        QString question;
        QVariantList stones;
        QVariantList answers;
        QVariantList marks;
        QVariantList star_points;
        QStringList entries;
        QStringList stone_fields;
        QVariantList counted;
    };

private:
    bool Shown(const std::string& field) const;
    UserSettings* Settings() const;
    // Shows the line's step; `started`: a new line.
    // What opening a problem or a lesson shares: the board it had goes, the
    // new one is taken with its texts' catalogue context, then shown.
    void Forget();
    void Take(boards::BoardResult built, const char* texts);
    void Opened();
    void ShowStep(bool started = false);

    QString problem_;
    QString lesson_;
    QString error_;
    // play_ refers to layout_: it goes first.
    std::optional<boards::ProblemBoard> layout_;
    std::optional<boards::ProblemPlay> play_;
    Lists lists_;
    bool multi_point_ = false;
    BehaviourItem* behaviour_ = nullptr;

    QVariantList line_stones_;
    QVariantMap line_gone_;
    QVariantList line_touch_;
    QString line_caption_;
    Outcome notice_ = NoTouch;
    int wrong_touches_ = 0;
    int hints_ = 0;
    QVariantList hint_area_;
    QString hint_idea_;
};

}  // namespace seki::qt
