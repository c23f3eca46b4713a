// The QML type ProblemModel over every bundled problem file: what the board
// draws is inside the view, and each triangle finds the stone it belongs to.
#include <gtest/gtest.h>

#include <QVariantMap>

#include "app/problem_model.h"
#include "tests/qt_screens/problem_files.h"

namespace seki::qt::testing {
namespace {

TEST(ProblemModel, DrawsOnlyTheViewAndTiesEachTriangleToItsStone) {
    for (const auto& name : AllProblemNames()) {
        SCOPED_TRACE(name);
        ProblemModel model;
        model.setProblem(QString::fromStdString(name));
        const Problem& row = *FindProblem(name);
        EXPECT_EQ(model.stoneFields().size(), static_cast<qsizetype>(row.shown.size() + row.hidden.size()));
        EXPECT_EQ(model.entries().size(),
                  static_cast<qsizetype>(row.kind == ProblemKind::Counting ? row.expected.size() : 0));
        ASSERT_TRUE(model.error().isEmpty()) << model.error().toStdString();

        const auto inside = [&](const QVariantMap& entry) {
            const int x = entry["x"].toInt(), y = entry["y"].toInt();
            return x >= model.left() && x < model.left() + model.columns() && y >= model.top() &&
                   y < model.top() + model.rows();
        };
        for (const QVariant& stone : model.stones())
            EXPECT_TRUE(inside(stone.toMap()) || !stone.toMap()["field"].toString().isEmpty());
        for (const QVariant& answer : model.answers()) EXPECT_TRUE(inside(answer.toMap()));
        for (const QVariant& mark : model.marks()) {
            const QVariantMap entry = mark.toMap();
            EXPECT_TRUE(inside(entry));
            const int stone = entry["stone"].toInt();
            if (stone < 0) continue;
            const QVariantMap at = model.stones()[stone].toMap();
            EXPECT_EQ(at["x"], entry["x"]);
            EXPECT_EQ(at["y"], entry["y"]);
            EXPECT_EQ(at["black"], entry["black"]);
        }
    }
}

// Every line of every file plays out whole from what the board draws: a
// wrong move from the position as opened, the proving line from the solved look.
TEST(ProblemModel, PlaysEveryLineOfEveryFileToItsEnd) {
    int lines = 0;
    for (const auto& name : AllProblemNames()) {
        SCOPED_TRACE(name);
        const auto layout = LayoutOf(name);
        const Problem& row = *FindProblem(name);
        ProblemModel model;
        model.setProblem(QString::fromStdString(name));
        QStringList unsolved, solved;
        for (const auto& answer : layout.answers) unsolved.push_back(QString::fromStdString(answer.field));
        for (const auto& field : row.hidden) solved.push_back(QString::fromStdString(field));
        for (const auto& wrong : layout.wrong) {
            model.showWrong(wrong.point.x, wrong.point.y, unsolved);
            EXPECT_EQ(model.lineSteps(), static_cast<int>(1 + wrong.refutation.size()))
                << go::SgfPointText(wrong.point);
            EXPECT_EQ(model.lineCaption().toStdString(), wrong.caption);
            ++lines;
        }
        model.showProof(solved);
        EXPECT_EQ(model.lineSteps(), static_cast<int>(layout.proof.size()));
        lines += layout.proof.empty() ? 0 : 1;
    }
    RecordProperty("lines", lines);
}

// The stone objects come from the row, so that a screen whose file cannot be
// read still binds every field.
TEST(ProblemModel, NamesTheRowsStoneObjectsAndNothingForAnUnknownName) {
    ProblemModel model;
    model.setProblem("AAN");
    EXPECT_EQ(model.stoneFields(), QStringList({"BS", "WS", "WS2", "WS3", "WS4", "WS5", "WS6"}));
    model.setProblem("ZZZ");
    EXPECT_FALSE(model.error().isEmpty());
    EXPECT_TRUE(model.stones().isEmpty());
    EXPECT_TRUE(model.stoneFields().isEmpty());
    EXPECT_TRUE(model.operationAt(0, 0).isEmpty());
}

}  // namespace
}  // namespace seki::qt::testing
