/*
 * Checks the catalogue built into the program against the table in the source tree and against a
 * stored listing. CountTable reads the table in its own simple way, so that a mistake in the
 * build's parser can't hide by appearing on both sides. The tests then compare Chapters() and the
 * Find functions with that count, sample the derived stones, operations and goals, and read the
 * output of WriteCatalogueListing line by line.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "Assets/Script/catalogue/catalogue.h"
#include "Assets/Script/catalogue/listing.h"

namespace seki {
namespace {

// A newline at the end of the text adds no empty line, so the size of the result can be compared
// with a count of rows.
std::vector<std::string> LinesOf(std::istream& in) {
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The path is taken from the source root, so the working directory doesn't matter. A file that
// can't be opened fails the test but still returns, with no lines; ASSERT_TRUE can't be used in a
// function that returns a value.
std::vector<std::string> FileLines(const std::string& path) {
    std::ifstream in(std::string(SEKI_SOURCE_DIR) + "/" + path);
    EXPECT_TRUE(in) << path;
    return LinesOf(in);
}

// The table as a reader counts it without the build's parser: the chapter letters in
// order, and each chapter's problem names in order (the first cell of each row).
struct TableCount {
    std::string letters;
    // Keyed by the first letter of each problem's name, whether or not a chapter row has that
    // letter.
    std::map<char, std::vector<std::string>> names;
    std::size_t problems = 0;
};

TableCount CountTable() {
    TableCount count;
    std::string section;
    for (const std::string& line : FileLines("layouts/problems/catalogue.txt")) {
        std::istringstream cells(line);
        std::string first;
        // The read comes first: on a blank line it fails, and first[0] is not looked at.
        if (!(cells >> first) || first[0] == '#') continue;
        if (first[0] == '[')
            section = first;
        else if (section == "[chapters]")
            count.letters += first;
        else if (section == "[problems]")
            count.names[first[0]].push_back(first), ++count.problems;
    }
    return count;
}

std::vector<std::string> Listing() {
    std::ostringstream out;
    WriteCatalogueListing(out);
    std::istringstream in(out.str());
    return LinesOf(in);
}

TEST(Catalogue, HoldsEveryChapterAndProblemOfTheTableOnceInOrder) {
    const TableCount table = CountTable();
    // An ASSERT, as is the next one, because the loop below uses positions in this string as
    // indexes into Chapters().
    ASSERT_EQ(table.letters, "ABCDEFGHIJKLMNOPQRSTX");
    ASSERT_EQ(Chapters().size(), table.letters.size());
    std::set<std::string> keys;
    std::size_t total = 0;
    for (std::size_t c = 0; c < table.letters.size(); ++c) {
        const Chapter& chapter = Chapters()[c];
        const std::vector<std::string>& rows = table.names.at(table.letters[c]);
        EXPECT_EQ(chapter.letter, table.letters[c]);
        ASSERT_EQ(chapter.problems.size(), rows.size()) << chapter.letter;
        EXPECT_EQ(chapter.denominator, "/" + std::to_string(rows.size()));
        EXPECT_GE(rows.size(), 1u);
        // The third letter is 'A' + i, so a 27th problem would run past 'Z'.
        EXPECT_LE(rows.size(), 26u);
        for (std::size_t i = 0; i < chapter.problems.size(); ++i) {
            const Problem& problem = chapter.problems[i];
            // The braces make a string of three characters: the second problem of chapter C, with
            // i = 1, is "CAB", and its key below is "cab".
            const std::string name = {chapter.letter, 'A', static_cast<char>('A' + i)};
            EXPECT_EQ(problem.name, name);
            EXPECT_EQ(rows[i], name);
            const std::string key = {static_cast<char>(name[0] - 'A' + 'a'), 'a',
                                     static_cast<char>(name[2] - 'A' + 'a')};
            EXPECT_EQ(problem.key, key);
            EXPECT_EQ(problem.chapter, chapter.letter);
            EXPECT_TRUE(keys.insert(problem.key).second) << problem.key;
            // Addresses are compared, so the lookup has to give the very object held in
            // Chapters(), by key and by name alike.
            EXPECT_EQ(FindProblem(problem.key), &problem);
            EXPECT_EQ(FindProblem(problem.name), &problem);
        }
        total += chapter.problems.size();
    }
    // The loop visits just the letters of chapter rows. A problem row under another letter would
    // be missed there, but makes table.problems larger than this total.
    EXPECT_EQ(total, table.problems);
    EXPECT_EQ(keys.size(), table.problems);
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
    std::set<std::string> counters;
    for (const Chapter& chapter : Chapters()) {
        // Chapter A is the exception; C, for example, has "CA". With parentheses instead of
        // braces, std::string would take the letter as a repeat count.
        const std::string menu = chapter.letter == 'A' ? "AMain" : std::string{chapter.letter, 'A'};
        EXPECT_EQ(chapter.menu, menu);
        counters.insert(chapter.counter);
        EXPECT_FALSE(chapter.title.empty()) << chapter.letter;
    }
    // With n chapters the set holds at most n names. If ClearText1 to ClearTextn are all in it, no
    // two chapters share a counter and none has a name outside that range.
    for (std::size_t i = 1; i <= Chapters().size(); ++i)
        EXPECT_EQ(counters.count("ClearText" + std::to_string(i)), 1u) << i;
    EXPECT_EQ(FindChapter('C')->title, "Capture to save");
}

TEST(Catalogue, KindsAndStonesFollowTheRows) {
    const Problem& cab = *FindProblem("CAB");
    EXPECT_EQ(cab.hidden, (std::vector<std::string>{"WS", "WS1"}));
    // Chapter A's second hidden stone is WS2, so six stones end at WS6 and WS1 doesn't occur; CAB
    // above does use WS1.
    EXPECT_EQ(FindProblem("AAN")->hidden, (std::vector<std::string>{"WS", "WS2", "WS3", "WS4", "WS5", "WS6"}));
    EXPECT_TRUE(FindProblem("IAA")->shown.empty());
    const Problem& sac = *FindProblem("SAC");
    // The operation after ActionTrue is Action1True, so four points end at Action3True. XAH below
    // starts at Action1True and its two points end at Action2True.
    EXPECT_EQ(sac.point_operations,
              (std::vector<std::string>{"ActionTrue", "Action1True", "Action2True", "Action3True"}));
    const Problem& xah = *FindProblem("XAH");
    EXPECT_EQ(xah.shown, (std::vector<std::string>{"BS", "BS1"}));
    EXPECT_EQ(xah.point_operations, (std::vector<std::string>{"Action1True", "Action2True"}));
    EXPECT_EQ(FindProblem("OAC")->expected, (std::vector<float>{2.0f, 3.0f}));
    EXPECT_EQ(FindProblem("TAF")->expected, (std::vector<float>{8.0f}));
    EXPECT_EQ(FindProblem("OAG")->kind, ProblemKind::SinglePoint);
    // A chapter's goal, and a problem's own where the chapter mixes questions.
    EXPECT_EQ(FindProblem("OAA")->goal, Goal::CountLiberties);
    EXPECT_EQ(FindProblem("OAG")->goal, Goal::WinRace);
    EXPECT_EQ(FindProblem("SAB")->goal, Goal::MostLiberties);
    EXPECT_EQ(FindProblem("SAC")->goal, Goal::Liberties);
}

TEST(CatalogueListing, PrintsAHeaderAndOneRowPerProblem) {
    const std::vector<std::string> lines = Listing();
    ASSERT_EQ(lines.size(), 1 + CountTable().problems);
    std::map<std::string, std::string> by_name;
    // The header goes in as well, under "name". Looking up a problem that isn't listed gives an
    // empty string, which then fails the comparison.
    for (const auto& line : lines) by_name[line.substr(0, line.find('\t'))] = line;
    EXPECT_EQ(lines[0], "name\tkey\tkind\tpoints\tshown\thidden\texpected");
    EXPECT_EQ(lines[1], "AAA\taaa\tsingle-point\t1\tBS\tWS\t-");
    EXPECT_EQ(by_name["AAI"], "AAI\taai\tsingle-point\t1\tBS\tWS,WS2,WS3,WS4,WS5\t-");
    EXPECT_EQ(by_name["OAA"], "OAA\toaa\tcounting\t-\t-\t-\tB=2,W=2");
    EXPECT_EQ(lines.back(), "XAJ\txaj\tmulti-point\t7\tBS,BS1,BS2,BS3,BS4,BS5,BS6\tWS,WS1,WS2\t-");
}

// The listing of every problem kept in tests/fixtures stays byte for byte what it was;
// a problem added since shows as a row of its own between them.
TEST(CatalogueListing, KeepsEveryStoredRowUnchangedAndInOrder) {
    const std::vector<std::string> stored = FileLines("tests/fixtures/catalogue/listing.tsv");
    ASSERT_FALSE(stored.empty());
    std::set<std::string> stored_names;
    for (const auto& line : stored) stored_names.insert(line.substr(0, line.find('\t')));
    const auto name_of = [](const std::string& line) { return line.substr(0, line.find('\t')); };
    // The stored row expected next. It moves on only when a listed row has the same name, even if
    // the rest of that row differs.
    std::size_t next = 0;
    for (const std::string& line : Listing()) {
        const std::string name = name_of(line);
        // A row that isn't the expected one must have a name that was never stored. With AAA, AAB,
        // AAC stored and AAA, AAC, AAB listed, AAC is reported as moved, AAB then matches, and
        // `next` ends at 2 instead of 3.
        if (next < stored.size() && name == name_of(stored[next]))
            EXPECT_EQ(line, stored[next++]);
        else
            EXPECT_EQ(stored_names.count(name), 0u) << "moved: " << line;
    }
    // Stored rows left over at the end were dropped or listed too early; the message shows the
    // first of them.
    EXPECT_EQ(next, stored.size()) << "missing or moved: " << (next < stored.size() ? stored[next] : "");
}

}  // namespace
}  // namespace seki
