#pragma once
#include <optional>
#include <string>
#include <vector>

#include "tools/generate-problems/motifs.h"
#include "tools/referee/gtp_client.h"
#include "tools/referee/referee.h"
#include "tools/validate-problems/findings.h"
#include "tools/validate-problems/practice.h"

// A sketch made into a problem file with its lines (the line maker's), and proven by the
// validator as the course is.
namespace seki::generate {

struct Proven {
    std::string text;   // the whole file
    std::string lines;  // the file after its root node: what the lines say
    int plausible = 0;  // the points the pupil weighs
    std::vector<validate::Violation> violations;
};

class Prover {
public:
    // Candidates are written below work (one folder per theme, as the validator reads them).
    Prover(validate::GtpClient& gtp, std::string work) : gtp_(gtp), referee_(gtp), work_(std::move(work)) {}

    // Empty with error set when GNU Go failed.
    std::optional<Proven> Prove(const validate::PracticeTheme& theme, const Sketch& sketch, const std::string& name,
                                std::string& error);
    // GNU Go's move that takes the sketch's first marked string whatever White does; no point
    // when it sees none. Empty with error set when GNU Go failed.
    std::optional<std::optional<go::Point>> CatchingMove(const Sketch& sketch, std::string& error);

private:
    validate::GtpClient& gtp_;
    validate::Referee referee_;
    std::string work_;
};

// The sketch's shown area: its own, or the rectangle round the stones and the answer with two
// lines to spare; empty for a ladder's whole board.
std::string ShownArea(const Sketch& sketch);

// The root node of the sketch's file: the theme's question, the stones, the marks, the shown area.
std::string RootText(const validate::PracticeTheme& theme, const Sketch& sketch, const std::string& name);

}  // namespace seki::generate
