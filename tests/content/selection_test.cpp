#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "tools/generate-problems/selection.h"
#include "tools/validate-problems/validator.h"

// What the generator keeps: a candidate that passes everything but holds a stone that does no
// work is dropped, though taking the stone away opens its point and may shrink the frame.
namespace seki::generate {
namespace {

namespace fs = std::filesystem;

std::vector<go::Point> Points(const std::string& text) {
    std::vector<go::Point> points;
    for (std::size_t i = 0; i + 1 < text.size(); i += 3) points.push_back({text[i] - 'a', text[i + 1] - 'a'});
    return points;
}

TEST(Selection, DropsAStoneThatChangesNothing) {
    std::string error;
    const auto gtp = validate::GtpClient::Start(error);
    ASSERT_NE(gtp, nullptr) << error;
    const fs::path work = fs::temp_directory_path() / ("seki-selection-test-" + std::to_string(::getpid()));
    Prover prover(*gtp, work.string());
    Selection selection(prover, *validate::FindTheme("net"));
    for (const auto& file : validate::ListFolder(SEKI_SOURCE_DIR "/layouts/problems").files) {
        std::ifstream in(file, std::ios::binary);
        for (const auto& caption : Captions(std::string(std::istreambuf_iterator<char>(in), {})))
            selection.Hear(caption);
    }
    // A net in the corner that is kept as it is, with a black stone on the first line that Black never needs.
    Sketch net;
    net.black = Points("ab ad ba bb cb");
    net.white = Points("ac bc dd");
    net.marked = Points("ac bc");
    net.read_answer = true;
    EXPECT_FALSE(selection.Judge(net, error));
    EXPECT_EQ(error, "");
    EXPECT_EQ(selection.Dropped(), (std::map<std::string, int>{{"a stone that changes nothing", 1}}));
    fs::remove_all(work);
}

}  // namespace
}  // namespace seki::generate
