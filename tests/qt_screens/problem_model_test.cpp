// The QML type ProblemModel over every bundled problem file: what the board
// draws is inside the view, and each triangle finds the stone it belongs to.
// (What a touch plays: tests/boards/problem_play_test.cpp.)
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
