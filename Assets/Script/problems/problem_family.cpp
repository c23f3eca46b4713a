/*
 * Supplies the registry with the problem class names and a function that builds one by name. Both
 * draw on the same catalogue, so a new row of an existing kind needs no change here.
 */
#include "Assets/Script/problems/problem_family.h"

#include "Assets/Script/catalogue/catalogue.h"
#include "Assets/Script/problems/counting_problem.h"
#include "Assets/Script/problems/multi_point_problem.h"
#include "Assets/Script/problems/single_point_problem.h"

namespace seki {
namespace {

std::vector<std::string> ProblemNames() {
    std::vector<std::string> names;
    for (const auto& chapter : Chapters())
        for (const auto& problem : chapter.problems) names.push_back(problem.name);
    return names;
}

std::unique_ptr<Behaviour> CreateProblem(std::string_view class_name, const Services& services) {
    // The key "aaa" would find the row named "AAA", but the names differ, so the result is null.
    const Problem* problem = FindProblem(class_name);
    // The lookup also answers to keys; a class name is the problem's own name.
    if (!problem || problem->name != class_name) return nullptr;
    // The row's kind selects the class. The row is passed by reference, which holds because the
    // catalogue keeps its rows for the program's life.
    switch (problem->kind) {
        case ProblemKind::SinglePoint: return std::make_unique<SinglePointProblem>(*problem, services);
        case ProblemKind::MultiPoint: return std::make_unique<MultiPointProblem>(*problem, services);
        case ProblemKind::Counting: return std::make_unique<CountingProblem>(*problem, services);
    }
    return nullptr;
}

}  // namespace

BehaviourFamily ProblemFamily() { return {ProblemNames, CreateProblem}; }

}  // namespace seki
