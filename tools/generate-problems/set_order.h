#pragma once
#include <cstddef>
#include <string>

#include "tools/referee/gtp_client.h"
#include "tools/validate-problems/practice.h"

// A set's files under their numbers, easiest first.
namespace seki::generate {

// The name of a set's i-th problem, from 0: "ladder-01".
std::string Numbered(const validate::PracticeTheme& theme, std::size_t i);

// Grades the files of ROOT/THEME as they are and renames them into the grade's order (each
// file's GN follows its name), changing nothing else: what the pupil has solved stays solved,
// since a problem's id comes from its position and lines. Prints each file's grade. Status 0,
// or 2 with a line on standard error when a file cannot be graded.
int Regrade(const validate::PracticeTheme& theme, const std::string& root, validate::GtpClient& gtp);

}  // namespace seki::generate
