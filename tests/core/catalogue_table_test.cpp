/*
 * Feeds small catalogue texts to ReadCatalogueTable and checks both outcomes: chapters and
 * problems with their derived names, or the first reported error with its line number. Read puts a
 * fixed two-chapter head before the problem rows under test, while the faults of chapters and
 * sections use whole texts of their own. The good table also goes on to WriteCatalogueSource, to
 * check the C++ text it writes. The expected line numbers depend on how each text is put together.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "tools/generate-catalogue/catalogue_source.h"
#include "tools/generate-catalogue/catalogue_table.h"

namespace seki {
namespace {

// The two chapters differ where names are derived: A has WS2 as its second hidden stone and starts
// at ActionTrue, X has WS1 and Action1True. This text takes up four lines, so a line added here
// shifts the line numbers expected in ReportsEachFaultByLine.
const std::string kChapters =
    "[chapters]\n"
    "# letter menu counter second-hidden first-point goal title\n"
    "  A  AMain ClearText2 WS2 ActionTrue  capture-hidden Capture\n"
    "  X  XA    ClearText1 WS1 Action1True fill-liberties Fill the \"liberties\"\n";

CatalogueTable Read(const std::string& problems) { return ReadCatalogueTable(kChapters + "\n[problems]\n" + problems); }

TEST(CatalogueTable, DerivesKeysStonesOperationsAndSizes) {
    // The first row ends in \r\n, which must not spoil its last count. In the second, "-" fills
    // the cell of expected numbers so that a goal can follow. XAA stands between rows of A, so the
    // next letter has to be tracked for each chapter apart.
    const CatalogueTable table = Read(
        "AAA single-point 1 3\r\n"
        "AAB single-point 0 0 - win-race\n"
        "XAA multi-point  3 2\n"
        "AAC counting     0 0 2,3.5\n");
    // The message is evaluated only when the assertion fails, which is when errors has a front()
    // to read.
    ASSERT_TRUE(table.errors.empty()) << table.errors.front();
    ASSERT_EQ(table.chapters.size(), 2u);
    const Chapter& a = table.chapters[0];
    EXPECT_EQ(a.title, "Capture");
    EXPECT_EQ(table.chapters[1].title, "Fill the \"liberties\"");
    EXPECT_EQ(a.denominator, "/3");
    ASSERT_EQ(a.problems.size(), 3u);
    EXPECT_EQ(a.problems[0].key, "aaa");
    EXPECT_EQ(a.problems[0].shown, (std::vector<std::string>{"BS"}));
    // Three hidden stones: the first is WS, the second takes the chapter's WS2, the third counts
    // on to WS3. XAA below has two, and its chapter's second is WS1.
    EXPECT_EQ(a.problems[0].hidden, (std::vector<std::string>{"WS", "WS2", "WS3"}));
    EXPECT_EQ(a.problems[0].goal, Goal::CaptureHidden);
    EXPECT_TRUE(a.problems[1].shown.empty());
    EXPECT_EQ(a.problems[1].goal, Goal::WinRace);
    EXPECT_EQ(a.problems[2].kind, ProblemKind::Counting);
    EXPECT_EQ(a.problems[2].expected, (std::vector<float>{2.0f, 3.5f}));
    const Problem& xaa = table.chapters[1].problems[0];
    EXPECT_EQ(xaa.kind, ProblemKind::MultiPoint);
    EXPECT_EQ(xaa.chapter, 'X');
    EXPECT_EQ(xaa.shown, (std::vector<std::string>{"BS", "BS1", "BS2"}));
    EXPECT_EQ(xaa.hidden, (std::vector<std::string>{"WS", "WS1"}));
    // One operation for each of the three shown stones, counting on from the chapter's
    // Action1True.
    EXPECT_EQ(xaa.point_operations, (std::vector<std::string>{"Action1True", "Action2True", "Action3True"}));

    std::ostringstream source;
    WriteCatalogueSource(table.chapters, source);
    // The AAC row names no goal, so the chapter's capture-hidden is written for it.
    EXPECT_NE(
        source.str().find(
            R"({"AAC", "aac", ProblemKind::Counting, {}, {}, {}, {2.0f, 3.5f}, 'A', GoalLiteral("capture-hidden")})"),
        std::string::npos);
    EXPECT_NE(source.str().find(R"("Fill the \"liberties\"")"), std::string::npos);
}

// `table` holds problem rows in one test and a whole text in the other; `error` is just the start
// of the expected message.
struct Fault {
    std::string table;
    std::string error;
};

// Each fault is reported by its line, and the build stops on it.
TEST(CatalogueTable, ReportsEachFaultByLine) {
    const std::string xaa = "XAA multi-point 2 0\n";
    const Fault faults[] = {
        {"AAB single-point 1 0\n" + xaa, "7: AAB: the next problem of chapter A is AAA"},
        {"AAA single-point 1 0\nAAA single-point 1 0\n" + xaa, "8: AAA: the next problem of chapter A is AAB"},
        {"BAA single-point 1 0\n" + xaa, "7: BAA: the name is a chapter letter, A and the problem letter"},
        {"AAA single-point 2 0\n" + xaa, "7: AAA: a single-point problem shows 0 or 1 stone (BS)"},
        {"AAA single-point 1\n" + xaa, "7: AAA: a problem row has 4 to 6 cells"},
        {"AAA single-point one 0\n" + xaa, "7: AAA: shown and hidden are counts"},
        {"AAA one-point 1 0\n" + xaa, "7: AAA: the kind is single-point, multi-point or counting, not one-point"},
        {"AAA single-point 1 0 3\n" + xaa, "7: AAA: only counting problems have expected numbers"},
        {"AAA counting 0 0\n" + xaa, "7: AAA: a counting problem expects one or two numbers"},
        {"AAA counting 0 0 1,2,3\n" + xaa, "7: AAA: a counting problem expects one or two numbers"},
        {"AAA counting 1 0 4\n" + xaa, "7: AAA: a counting problem shows and hides no stone"},
        {"AAA multi-point 1 0\n" + xaa, "7: AAA: a multi-point problem has 2 or more points"},
        {"AAA single-point 1 0 - Win_Race\n" + xaa, "7: AAA: the goal Win_Race is none of capture-hidden, take-ko,"},
        {"AAA single-point 1 0\n", "4: chapter X has no problems"},
    };
    for (const Fault& fault : faults) {
        const CatalogueTable table = Read(fault.table);
        ASSERT_FALSE(table.errors.empty()) << fault.table;
        EXPECT_TRUE(table.errors.front().starts_with(fault.error)) << table.errors.front();
    }
}

TEST(CatalogueTable, ReportsFaultsOfTheChaptersAndSections) {
    const std::string problems = "[problems]\nAAA single-point 1 0\n";
    // These texts are read without kChapters, so their lines count from 1. Many lack problem rows
    // as well, so the fault named here has to be the first one reported.
    const Fault faults[] = {
        {"AAA single-point 1 0\n", "1: a row before the first [chapters] or [problems] line"},
        {"[problem]\n", "1: unknown section [problem]"},
        {"[problems]\n[chapters]\n", "2: [chapters]: the sections are [chapters], then [problems], once each"},
        {"[chapters]\nA AMain ClearText2 WS2 ActionTrue capture-hidden\n", "2: a chapter row has 7 cells"},
        {"[chapters]\nA AMain C WS1 ActionTrue capture-all T\n", "2: chapter A: the goal capture-all is none of"},
        {"[chapters]\nAA AMain ClearText2 WS2 ActionTrue escape Title\n", "2: chapter AA: the letter is one capital"},
        {"[chapters]\nA AMain C WS2 ActionTrue escape T\nA BA D WS1 ActionTrue escape T\n",
         "3: chapter A appears twice"},
        {"[chapters]\nA AMain C WS2 ActionTrue escape T\nB BA AMain WS1 ActionTrue escape T\n",
         "3: chapter B: another menu or counter is named AMain already"},
        {"[chapters]\nA AMain C WS0 ActionTrue escape T\n", "2: chapter A: second-hidden is WS1 to WS9, not WS0"},
        {"[chapters]\nA AMain C WS1 Action0True escape T\n", "2: chapter A: first-point is ActionTrue or Action1True"},
        {"[chapters]\nA AMain C WS1 ActionTrue escape T\n[chapters]\n", "3: [chapters]: the sections are"},
        {problems, "2: AAA: the name is a chapter letter"},
        {"", "1: the table holds no [chapters] rows"},
    };
    for (const Fault& fault : faults) {
        const CatalogueTable table = ReadCatalogueTable(fault.table);
        ASSERT_FALSE(table.errors.empty()) << fault.table;
        EXPECT_TRUE(table.errors.front().starts_with(fault.error)) << fault.table << "\n" << table.errors.front();
    }
}

}  // namespace
}  // namespace seki
