#include <gtest/gtest.h>

#include "tools/generate-problems/selection.h"

// A practice problem's lines say only what the course's lines say: the sentences compared are
// those the learner reads under the board, the question and the markers aside.
namespace seki::generate {
namespace {

TEST(GeneratorWords, TheSentencesOfAFileAreWhatItsLinesSay) {
    const char* file =
        "(;SZ[9]C[Black to play. Kill the marked white group.]AB[aa]AW[ba]"
        "(;B[ca]C[RIGHT];W[da];B[ea]C[Black captures the group: White never had two eyes.])"
        "(;B[cb]C[WRONG: White lives with two eyes.];W[ca]))";
    EXPECT_EQ(Captions(file), (std::vector<std::string>{"Black captures the group: White never had two eyes.",
                                                        "White lives with two eyes."}));
}

}  // namespace
}  // namespace seki::generate
