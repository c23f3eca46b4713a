/*
 * Runs SGF text held in memory through the reader and checks the tree or the error that comes
 * back. ReadSgf turns text and a file name into a flat list of nodes linked by index, or an error
 * that Describe prints as file, line and cause. Points are a second step: ReadPointList reads a
 * property's values against a board size, so text can parse and still fail there. The last test
 * drives ParseProblemFile with random and damaged input from a fixed seed.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "go/problem_file.h"
#include "go/sgf.h"

namespace seki::go {
namespace {

// The first root, looked up by its index in the node list. The reference points into the result,
// so the result must outlive it; at() throws when there is no root, as after a failed read.
const SgfNode& Root(const SgfReadResult& r) {
    return r.collection.nodes.at(static_cast<std::size_t>(r.collection.roots.at(0)));
}

TEST(Sgf, DecodesEscapesSoftBreaksAndWhiteSpace) {
    // After C++ unescaping, the value holds an escaped bracket, an escaped backslash, a backslash
    // before LF and another before CRLF, a tab and a bare LF. Both escaped line breaks vanish,
    // which joins c, d and e; the tab becomes a blank and the bare LF stays.
    const auto r = ReadSgf("(;C[a \\] b \\\\ c\\\nd\\\r\ne\tf\ng]GN[x\\:y])", "t.sgf");
    ASSERT_FALSE(r.error) << r.error->Describe();
    EXPECT_EQ(Root(r).Find("C")->values[0].text, "a ] b \\ cde f\ng");
    EXPECT_EQ(Root(r).Find("GN")->values[0].text, "x:y");
}

TEST(Sgf, ReadsMultipleValuesVariationsAndLines) {
    const auto r = ReadSgf("(;AB[aa][bb]\n  [cc]\n(;B[dd])\n(;B[ee];W[ff]))", "t.sgf");
    ASSERT_FALSE(r.error) << r.error->Describe();
    const SgfNode& root = Root(r);
    ASSERT_EQ(root.Find("AB")->values.size(), 3u);
    EXPECT_EQ(root.Find("AB")->values[2].line, 2);
    ASSERT_EQ(root.children.size(), 2u);
    const SgfNode& second = r.collection.nodes[static_cast<std::size_t>(root.children[1])];
    EXPECT_EQ(second.line, 4);
    // A node that follows another in a sequence is its child, so W[ff] hangs below B[ee] and not
    // beside it.
    ASSERT_EQ(second.children.size(), 1u);
    EXPECT_EQ(r.collection.nodes[static_cast<std::size_t>(second.children[0])].Find("W")->values[0].text, "ff");
}

TEST(Sgf, ExpandsCompressedPointLists) {
    const auto r = ReadSgf("(;AB[aa:bc][ss]VW[])", "t.sgf");
    ASSERT_FALSE(r.error);
    std::vector<Point> points;
    ASSERT_FALSE(ReadPointList(*Root(r).Find("AB"), 19, "t.sgf", points));
    std::string text;
    for (Point p : points) text += SgfPointText(p) + " ";
    // aa:bc is a rectangle of columns a to b and rows a to c, unfolded column by column into 2 x 3
    // = 6 points; ss, the far corner of a 19x19 board, follows.
    EXPECT_EQ(text, "aa ab ac ba bb bc ss ");
    points.clear();
    // The same property fails on a 9x9 board, whose letters end at i: the rectangle fits, but ss
    // does not.
    const auto off = ReadPointList(*Root(r).Find("AB"), 9, "t.sgf", points);
    ASSERT_TRUE(off);
    EXPECT_EQ(off->Describe(), "t.sgf:1: AB[ss]: not a point of the 9x9 board");
}

struct BadInput {
    const char* text;
    int line;
    const char* what;
};

// GoogleTest finds this overload by argument type and shows the cause as the parameter, instead of
// a dump of the struct's bytes.
void PrintTo(const BadInput& c, std::ostream* out) { *out << c.what; }

class Malformed : public testing::TestWithParam<BadInput> {};

TEST_P(Malformed, NamesFileLineAndCause) {
    const auto r = ReadSgf(GetParam().text, "bad.sgf");
    ASSERT_TRUE(r.error);
    EXPECT_EQ(r.error->Describe(), std::string("bad.sgf:") + std::to_string(GetParam().line) + ": " + GetParam().what);
    // A refused file leaves no partial tree behind.
    EXPECT_TRUE(r.collection.nodes.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Sgf, Malformed,
    testing::Values(
        BadInput{"", 1, "no game tree"}, BadInput{"(;FF[4]\nC[open", 2, "value of C not closed (']' missing)"},
        BadInput{"(;FF[4]\n\n", 3, "game tree not closed (')' missing at the end)"},
        BadInput{"(;B[aa]))", 1, "')' without a matching '('"}, BadInput{"()", 1, "empty game tree"},
        BadInput{"((;B[aa]))", 1, "a game tree must start with a node (';' missing)"},
        BadInput{"(;B[aa](;W[bb]);B[cc])", 1, "node after the variations of its sequence"},
        BadInput{"(;\nAddBlack[aa])", 2, "property name AddBlack must be upper-case letters"},
        BadInput{"(;B[aa]B[bb])", 1, "property B twice in one node"},
        BadInput{"(;B )", 1, "property B has no value ('[' missing)"},
        BadInput{"(;C[\xff])", 1, "value of C is not valid UTF-8"},
        BadInput{"(;C[\xc3])", 1, "value of C is not valid UTF-8"}, BadInput{"(;B[aa]}", 1, "unexpected '}'"},
        BadInput{";B[aa]", 1, "node outside a game tree ('(' missing)"}, BadInput{"([aa])", 1, "unexpected '['"}));

TEST(Sgf, AcceptsValidUtf8AndCrLfLines) {
    const auto r = ReadSgf("(;C[Kō \xe2\x80\x99 \xf0\x9f\x98\x80]\r\nGN[x])", "t.sgf");
    ASSERT_FALSE(r.error) << r.error->Describe();
    EXPECT_EQ(Root(r).Find("GN")->line, 2);
}

// Names for the n-th property of a node: A ... Z, AA ... ZZ, AAA ...
std::string PropertyName(std::size_t n) {
    std::string name;
    // Counts in base 26 without a zero digit, last letter first: n = 26 becomes 27, gives A and
    // leaves 1, which gives another A, so AA. Names never repeat, which keeps the duplicate
    // property error out of the way.
    for (++n; n > 0; n = (n - 1) / 26) name.insert(name.begin(), static_cast<char>('A' + (n - 1) % 26));
    return name;
}

// A hostile file is refused at the first limit it passes, in time that grows
// with its length only (150,000 names in one node once took seconds).
TEST(Sgf, RefusesAFilePastItsLimits) {
    std::string many_names = "(;";
    for (std::size_t i = 0; i < 150000; ++i) many_names += PropertyName(i) + "[]";
    std::string many_values = "(;AB";
    for (int i = 0; i < 10000; ++i) many_values += "[aa]";
    const struct {
        std::string text;
        std::string what;
    } cases[] = {
        {many_names + ")", "more than 256 properties in one node"},
        {many_values + ")", "more than 8192 values in one node"},
        {"(;C[" + std::string(300 * 1024, 'x') + "])", "value of C is longer than 262144 bytes"},
        {"(;ABCDEFGHIJKLMNOPQ[aa])", "property name ABCDEFGHIJKLMNOP... is longer than 16 letters"},
    };
    for (const auto& [text, what] : cases) {
        const auto r = ReadSgf(text, "big.sgf");
        ASSERT_TRUE(r.error) << what;
        EXPECT_EQ(r.error->Describe(), "big.sgf:1: " + what);
    }
    // Exactly the limit still passes; only one more is refused.
    std::string most = "(;";
    for (std::size_t i = 0; i < SgfLimits::kNodeProperties; ++i) most += PropertyName(i) + "[a]";
    EXPECT_FALSE(ReadSgf(most + ")", "t.sgf").error) << "up to the limit";
}

TEST(Sgf, ErrorLinesAreCutToASensibleLength) {
    const auto r = ReadSgf("(;AB[" + std::string(100000, 'z') + "])", "t.sgf");
    ASSERT_FALSE(r.error);
    std::vector<Point> points;
    const auto bad = ReadPointList(*Root(r).Find("AB"), 19, "t.sgf", points);
    ASSERT_TRUE(bad);
    const std::string line = bad->Describe();
    // Only the cause is cut, to kErrorBytes; the file and line before it and the three dots come
    // on top.
    EXPECT_EQ(line.size(), std::string("t.sgf:1: ").size() + SgfLimits::kErrorBytes + 3);
    EXPECT_EQ(line.substr(0, 15), "t.sgf:1: AB[zzz");
    EXPECT_EQ(line.substr(line.size() - 3), "...");
    const SgfError wide{"t.sgf", 0, std::string(SgfLimits::kErrorBytes - 1, 'a') + "\xc3\xa9\xc3\xa9"};
    EXPECT_EQ(wide.Describe(), "t.sgf: " + std::string(SgfLimits::kErrorBytes - 1, 'a') + "...")
        << "cut before a character, not inside it";
}

TEST(Sgf, ANulByteInAValueIsABlank) {
    // The length is given because a plain literal would end at the first NUL. The second NUL
    // follows a backslash, which is dropped, and becomes a blank too.
    const auto r = ReadSgf(std::string("(;C[a\0b\\\0c])", 12), "t.sgf");
    ASSERT_FALSE(r.error) << r.error->Describe();
    EXPECT_EQ(Root(r).Find("C")->values[0].text, "a b c");
}

constexpr const char* kValid =
    "(;FF[4]GM[1]CA[UTF-8]SZ[9]GN[AAA]PL[B]\n"
    "C[Black to play. Capture the white stone.]\n"
    "AB[de][fe][ed]AW[ee]VW[aa:ii]TR[ee]\n"
    "(;B[ef]C[RIGHT])(;C[RIGHT]TR[aa:ab])(;C[RIGHT]MA[cc]))\n";

// Random bytes and mutations of a valid file: every input gives a tree or an error.
TEST(SgfFuzz, NeverCrashesOnRandomOrMutatedInput) {
    // The standard fixes this generator's sequence for a seed, and plain remainders keep it the
    // same on each platform, so a failing round can be repeated.
    std::mt19937 random(20261223);
    const std::string alphabet = "();[]\\:ABCWTRGNSZaabcs \n\r\t\xc3\xa9\xff";
    int parsed = 0;
    for (int i = 0; i < 120000; ++i) {
        std::string text;
        // A third of the rounds are pure noise of 0 to 63 bytes; the rest make one to four edits
        // to the valid file, which get further into the parser.
        if (i % 3 == 0) {
            const int length = static_cast<int>(random() % 64);
            for (int k = 0; k < length; ++k) text += static_cast<char>(random() % 256);
        } else {
            text = kValid;
            const int edits = 1 + static_cast<int>(random() % 4);
            // An erase can empty the text, and the remainder by its size below would then divide
            // by zero.
            for (int e = 0; e < edits && !text.empty(); ++e) {
                const std::size_t at = random() % text.size();
                switch (random() % 3) {
                    case 0:
                        text[at] = alphabet[random() % alphabet.size()];
                        break;
                    case 1:
                        // erase stops at the end of the text when fewer bytes are left than asked
                        // for.
                        text.erase(at, 1 + random() % 8);
                        break;
                    default:
                        text.insert(at, 1, alphabet[random() % alphabet.size()]);
                        break;
                }
            }
        }
        const auto result = ParseProblemFile(text, "fuzz.sgf");
        if (result.problem) {
            ++parsed;
            for (const auto& answer : result.problem->answers)
                for (Point p : answer.points) ASSERT_TRUE(p.x < result.problem->size && p.y < result.problem->size);
        } else {
            ASSERT_TRUE(result.error);
            ASSERT_EQ(result.error->file, "fuzz.sgf");
            ASSERT_FALSE(result.error->what.empty());
        }
    }
    // Without this, a parser that refused every input would pass, and the board check above would
    // never have run.
    EXPECT_GT(parsed, 0);
}

}  // namespace
}  // namespace seki::go
