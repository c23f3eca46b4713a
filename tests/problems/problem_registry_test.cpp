/*
 * Holds the catalogue and the registered behaviours to each other. For each problem row the
 * expected fields and operations are worked out from the row's kind and lists, then compared,
 * order included, with those of a behaviour opened in a fresh app. A final count covers the other
 * direction, so a registered problem without a row is noticed too.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "Assets/Script/catalogue/catalogue.h"
#include "tests/support/test_app.h"

namespace seki::testing {
namespace {

using Kind = Behaviour::FieldKind;

std::vector<Behaviour::Field> ExpectedFields(const Problem& problem) {
    // The order matters, as the lists are compared element by element: the common fields, shown
    // stones, hidden stones, then the entries.
    std::vector<Behaviour::Field> fields = {
        {"SoundEffect", Kind::Object}, {"Description", Kind::Label}, {"Good", Kind::Label}, {"Main", Kind::Label},
        {"Next", Kind::Label},         {"Again", Kind::Label},       {"Back", Kind::Label}, {"Ok", Kind::Object}};
    for (const auto& stone : problem.shown) fields.push_back({stone, Kind::Object});
    for (const auto& stone : problem.hidden) fields.push_back({stone, Kind::Object});
    if (problem.kind == ProblemKind::Counting) {
        fields.push_back({"Black", Kind::TextField});
        // One expected number means a single entry, Black; two add White.
        if (problem.expected.size() == 2) fields.push_back({"White", Kind::TextField});
        fields.push_back({"Hint", Kind::Object});
    }
    return fields;
}

std::vector<std::string> ExpectedOperations(const Problem& problem) {
    switch (problem.kind) {
        case ProblemKind::SinglePoint:
            return {"Action", "ActionTrue", "Reset", "UseHint"};
        case ProblemKind::MultiPoint: {
            // A copy, because the row is const and the common operations are appended after its
            // own.
            auto operations = problem.point_operations;
            operations.insert(operations.end(), {"Action", "Reset", "UseHint"});
            return operations;
        }
        case ProblemKind::Counting:
            if (problem.expected.size() == 2) return {"GetBlackInfo", "GetWhiteInfo", "Action", "Reset"};
            return {"GetBlackInfo", "Action", "Reset"};
    }
    // Reached only by a kind the switch does not list; the empty list then fails the comparison.
    return {};
}

// Reduces fields to pairs, which can be compared with ==, so just name and kind count.
std::vector<std::pair<std::string, Kind>> Flatten(const std::vector<Behaviour::Field>& fields) {
    std::vector<std::pair<std::string, Kind>> flat;
    for (const auto& field : fields) flat.emplace_back(field.name, field.kind);
    return flat;
}

TEST(ProblemRegistry, EveryProblemOpensWithTheFieldsAndOperationsOfItsRow) {
    const auto names = BehaviourNames();
    int opened = 0;
    for (const auto& chapter : Chapters()) {
        for (const auto& problem : chapter.problems) {
            SCOPED_TRACE(problem.name);
            EXPECT_NE(std::find(names.begin(), names.end(), problem.name), names.end());
            // A new app for each problem, so nothing stored or shown by the one before carries
            // over.
            TestApp app;
            app.OpenAlone(problem.name);
            Behaviour& behaviour = app.BehaviourNamed(problem.name);
            EXPECT_EQ(Flatten(behaviour.Fields()), Flatten(ExpectedFields(problem)));
            EXPECT_TRUE(behaviour.UnboundFields().empty());
            EXPECT_EQ(behaviour.Operations(), ExpectedOperations(problem));
            EXPECT_TRUE(behaviour.NamedOperations().empty());
            EXPECT_FALSE(app.Object(problem.name + ".Good").visible());
            ++opened;
        }
    }
    // ... and the registry holds no problem class without a row.
    EXPECT_EQ(opened, std::count_if(names.begin(), names.end(), [](const std::string& name) {
                  // Comparing the names as well counts a name only if it is the row's own,
                  // whatever else the lookup may accept. Names that belong to no problem are
                  // passed over.
                  return FindProblem(name) && FindProblem(name)->name == name;
              }));
}

TEST(ProblemRegistry, AnswersToClassNamesNotKeys) {
    TestApp app;
    EXPECT_NE(CreateBehaviour("AAA", app.services()), nullptr);
    // The lower-case form is the preference key; an unknown name gives null rather than an error.
    EXPECT_EQ(CreateBehaviour("aaa", app.services()), nullptr);
    EXPECT_EQ(CreateBehaviour("AAO", app.services()), nullptr);
}

}  // namespace
}  // namespace seki::testing
