#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "Assets/Script/catalogue/catalogue.h"
#include "Assets/Script/catalogue/listing.h"

namespace seki {
namespace {

TEST(Catalogue, HoldsEveryChapterAndProblemOnceInOrder) {
    const std::string letters = "ABCDEFGHIJKLMNOPQRSTX";
    const std::vector<int> sizes = {14, 14, 14, 14, 14, 14, 10, 14, 14, 14, 14,
                                    10, 10, 10, 12, 8, 12, 14, 4, 6, 10};
    ASSERT_EQ(Chapters().size(), letters.size());
    std::set<std::string> keys;
    int total = 0;
    for (std::size_t c = 0; c < letters.size(); ++c) {
        const Chapter& chapter = Chapters()[c];
        EXPECT_EQ(chapter.letter, letters[c]);
        ASSERT_EQ(static_cast<int>(chapter.problems.size()), sizes[c]) << chapter.letter;
        EXPECT_EQ(chapter.denominator, "/" + std::to_string(sizes[c]));
        for (std::size_t i = 0; i < chapter.problems.size(); ++i) {
            const Problem& problem = chapter.problems[i];
            const std::string name = {letters[c], 'A', static_cast<char>('A' + i)};
            EXPECT_EQ(problem.name, name);
            EXPECT_EQ(problem.chapter, letters[c]);
            EXPECT_TRUE(keys.insert(problem.key).second) << problem.key;
            EXPECT_EQ(FindProblem(problem.key), &problem);
            EXPECT_EQ(FindProblem(problem.name), &problem);
        }
        total += sizes[c];
    }
    EXPECT_EQ(total, 246);
    EXPECT_EQ(keys.count("Sound"), 0u);
    EXPECT_EQ(FindProblem("ZZZ"), nullptr);
}

TEST(Catalogue, NamesMenusAndCountersByChapter) {
    EXPECT_EQ(FindChapterByMenu("AMain")->letter, 'A');
    EXPECT_EQ(FindChapterByMenu("XA")->letter, 'X');
    EXPECT_EQ(FindChapterByCounter("ClearText1")->letter, 'X');
    EXPECT_EQ(FindChapterByCounter("ClearText2")->letter, 'A');
    EXPECT_EQ(FindChapterByCounter("ClearText21")->letter, 'T');
    EXPECT_EQ(FindChapterByMenu("ZA"), nullptr);
}

TEST(Catalogue, KindsAndStonesFollowTheRows) {
    const Problem& cab = *FindProblem("CAB");
    EXPECT_EQ(cab.hidden, (std::vector<std::string>{"WS", "WS1"}));
    EXPECT_EQ(FindProblem("AAN")->hidden, (std::vector<std::string>{"WS", "WS2", "WS3", "WS4", "WS5", "WS6"}));
    EXPECT_TRUE(FindProblem("IAA")->shown.empty());
    const Problem& sac = *FindProblem("SAC");
    EXPECT_EQ(sac.point_operations,
              (std::vector<std::string>{"ActionTrue", "Action1True", "Action2True", "Action3True"}));
    const Problem& xah = *FindProblem("XAH");
    EXPECT_EQ(xah.shown, (std::vector<std::string>{"BS", "BS1"}));
    EXPECT_EQ(xah.point_operations, (std::vector<std::string>{"Action1True", "Action2True"}));
    EXPECT_EQ(FindProblem("OAC")->expected, (std::vector<float>{2.0f, 3.0f}));
    EXPECT_EQ(FindProblem("TAF")->expected, (std::vector<float>{8.0f}));
    EXPECT_EQ(FindProblem("OAG")->kind, ProblemKind::SinglePoint);
}

TEST(CatalogueListing, PrintsAHeaderAndOneRowPerProblem) {
    std::ostringstream out;
    WriteCatalogueListing(out);
    std::vector<std::string> lines;
    std::istringstream in(out.str());
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    ASSERT_EQ(lines.size(), 247u);
    EXPECT_EQ(lines[0], "name\tkey\tkind\tpoints\tshown\thidden\texpected");
    EXPECT_EQ(lines[1], "AAA\taaa\tsingle-point\t1\tBS\tWS\t-");
    EXPECT_EQ(lines[9], "AAI\taai\tsingle-point\t1\tBS\tWS,WS2,WS3,WS4,WS5\t-");
    EXPECT_EQ(lines[181], "OAA\toaa\tcounting\t-\t-\t-\tB=2,W=2");
    EXPECT_EQ(lines[246], "XAJ\txaj\tmulti-point\t7\tBS,BS1,BS2,BS3,BS4,BS5,BS6\tWS,WS1,WS2\t-");
}

}  // namespace
}  // namespace seki
