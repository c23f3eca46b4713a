#pragma once
#include <QString>

#include "app/problem_model.h"

namespace seki::qt::testing {

// While it lives, the problem files of tests/fixtures/lines (files with
// refutations and proving lines) stand in for the bundled ones.
struct FixtureProblems {
    static constexpr const char* kFolder = SEKI_SOURCE_DIR "/tests/fixtures/lines";
    FixtureProblems() { ProblemModel::ReadFilesFrom(QString::fromUtf8(kFolder)); }
    ~FixtureProblems() { ProblemModel::ReadFilesFrom({}); }
    FixtureProblems(const FixtureProblems&) = delete;
    FixtureProblems& operator=(const FixtureProblems&) = delete;
};

}  // namespace seki::qt::testing
