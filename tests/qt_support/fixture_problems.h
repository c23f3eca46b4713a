#pragma once
#include <QString>

#include "platform/problem_screens/qt/problem_screen_model.h"

namespace seki::qt::testing {

// While it lives, the problem files of tests/fixtures/lines (files with
// refutations and proving lines) stand in for the bundled ones.
struct FixtureProblems {
    FixtureProblems() { ProblemScreenModel::ReadFilesFrom(QStringLiteral(SEKI_SOURCE_DIR "/tests/fixtures/lines")); }
    ~FixtureProblems() { ProblemScreenModel::ReadFilesFrom({}); }
    FixtureProblems(const FixtureProblems&) = delete;
    FixtureProblems& operator=(const FixtureProblems&) = delete;
};

}  // namespace seki::qt::testing
