/*
 * Turns the text of the catalogue table into chapters with their problems, or into a list of
 * errors with line numbers. Lines are read once, from top to bottom: chapter rows set up the
 * naming rules, and problem rows then use them to derive the names of stones and operations. A
 * faulty row is reported and left out while reading goes on, so one run can show several mistakes.
 * Checks and values that need the whole table, such as the counters' denominators, come after the
 * last line.
 */
#include "tools/generate-catalogue/catalogue_table.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>
#include <regex>
#include <set>

namespace seki {
namespace {

// The order of the enumerators counts: ReadSection compares them to refuse a section that is
// repeated or comes too late.
enum class Section { None, Chapters, Problems };

// The blank-separated cells of a line; with `rest_after`, the cells after that many
// are one last cell, inner blanks kept (a chapter's title).
std::vector<std::string> Cells(const std::string& line, std::size_t rest_after = std::string::npos) {
    // With rest_after 2, "a b  c d" gives "a", "b" and "c d". The default can't equal a cell
    // count, so every blank then separates.
    std::vector<std::string> cells;
    std::size_t at = 0;
    while (true) {
        at = line.find_first_not_of(" \t", at);
        if (at == std::string::npos) break;
        if (cells.size() == rest_after) {
            cells.push_back(line.substr(at, line.find_last_not_of(" \t") + 1 - at));
            break;
        }
        // For the last cell no blank is found, and min turns npos into the end of the line.
        const std::size_t end = std::min(line.find_first_of(" \t", at), line.size());
        cells.push_back(line.substr(at, end - at));
        at = end;
    }
    return cells;
}

// The pattern must cover the whole text, so callers need no anchors.
bool Matches(const std::string& text, const char* pattern) { return std::regex_match(text, std::regex(pattern)); }

std::optional<int> Count(const std::string& cell) {
    int value = 0;
    // Two digits at most, so the conversion can't overflow: "07" gives 7, while "100", "-1" and ""
    // give nothing.
    if (!Matches(cell, "[0-9]{1,2}")) return std::nullopt;
    std::from_chars(cell.data(), cell.data() + cell.size(), value);
    return value;
}

// "WS2" -> 2: the number of the second hidden stone, the ones after it counting up.
std::optional<int> SecondHidden(const std::string& cell) {
    if (!Matches(cell, "WS[1-9]")) return std::nullopt;
    return cell[2] - '0';
}

// "ActionTrue" -> 0, "Action1True" -> 1: the number of the first point's operation.
std::optional<int> FirstPoint(const std::string& cell) {
    if (cell == "ActionTrue") return 0;
    if (!Matches(cell, "Action[1-9]True")) return std::nullopt;
    return cell[6] - '0';
}

// Number 0 is left out of the name: "Action", 0, "True" gives "ActionTrue", and "BS", 2 gives
// "BS2".
std::string Numbered(const std::string& stem, int number, const std::string& tail = "") {
    return stem + (number == 0 ? "" : std::to_string(number)) + tail;
}

std::string Lower(std::string text) {
    // tolower is undefined for negative values other than EOF, which a plain char may hold, hence
    // the cast.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

const char* const kNamePattern = "[A-Z][A-Za-z0-9]*";

std::string UnknownGoal(const std::string& cell) {
    std::string known;
    for (const GoalName& row : kGoalNames) known += (known.empty() ? "" : ", ") + std::string(row.name);
    return "the goal " + cell + " is none of " + known;
}

// A chapter's naming rules, kept beside its row while its problems are read.
struct ChapterRules {
    int second_hidden = 1;
    int first_point = 0;
    Goal goal = Goal::CaptureHidden;
    int line = 0;
};

// Serves for a single Read, which moves the finished table out.
class Reader {
public:
    CatalogueTable Read(std::string_view text) {
        std::size_t start = 0;
        // The <= also reads the empty line after a final newline, which ReadLine skips, and gives
        // an empty text one line.
        for (int number = 1; start <= text.size(); ++number) {
            const std::size_t end = std::min(text.find('\n', start), text.size());
            std::string line(text.substr(start, end - start));
            // Accepts files with CRLF line ends, whose \r would otherwise stick to the last cell.
            if (!line.empty() && line.back() == '\r') line.pop_back();
            start = end + 1;
            line_ = number;
            ReadLine(line);
        }
        if (table_.chapters.empty()) Error("the table holds no [chapters] rows");
        for (std::size_t i = 0; i < table_.chapters.size(); ++i) {
            // Points the error at the chapter's own row instead of the last line read.
            line_ = rules_[i].line;
            if (table_.chapters[i].problems.empty())
                Error(std::string("chapter ") + table_.chapters[i].letter + " has no problems");
        }
        // The count is known only after all problem rows: a chapter with 12 problems gets "/12".
        for (Chapter& chapter : table_.chapters) chapter.denominator = "/" + std::to_string(chapter.problems.size());
        return std::move(table_);
    }

private:
    void ReadLine(const std::string& line) {
        const std::size_t first = line.find_first_not_of(" \t");
        // A # starts a comment only as the first non-blank character; further along it is part of
        // a cell.
        if (first == std::string::npos || line[first] == '#') return;
        if (line[first] == '[') return ReadSection(Cells(line));
        switch (section_) {
            case Section::None:
                return Error("a row before the first [chapters] or [problems] line");
            case Section::Chapters:
                // Six cells are split off, and the rest of the line is the title with its blanks.
                return ReadChapter(Cells(line, 6));
            case Section::Problems:
                return ReadProblem(Cells(line));
        }
    }

    void ReadSection(const std::vector<std::string>& cells) {
        // All cells are compared, so "[chapters] extra" counts as an unknown section.
        const Section next = cells == std::vector<std::string>{"[chapters]"}   ? Section::Chapters
                             : cells == std::vector<std::string>{"[problems]"} ? Section::Problems
                                                                               : Section::None;
        if (next == Section::None) return Error("unknown section " + cells.front() + ": [chapters] or [problems]");
        if (next <= section_) return Error(cells.front() + ": the sections are [chapters], then [problems], once each");
        section_ = next;
    }

    void ReadChapter(const std::vector<std::string>& cells) {
        if (cells.size() != 7)
            return Error(
                "a chapter row has 7 cells: letter menu counter second-hidden "
                "first-point goal title");
        const std::string& letter = cells[0];
        if (!Matches(letter, "[A-Z]")) return Error("chapter " + letter + ": the letter is one capital, A to Z");
        // The letter must be unique, because problem rows find their chapter by it.
        if (FindChapter(letter[0])) return Error("chapter " + letter + " appears twice");
        for (int i : {1, 2}) {
            if (!Matches(cells[i], kNamePattern))
                return Error("chapter " + letter + ": " + cells[i] + " is no class name");
            // Menus and counters share one set, so a counter can't take the name of a menu either.
            if (!class_names_.insert(cells[i]).second)
                return Error("chapter " + letter + ": another menu or counter is named " + cells[i] + " already");
        }
        const auto second_hidden = SecondHidden(cells[3]);
        if (!second_hidden) return Error("chapter " + letter + ": second-hidden is WS1 to WS9, not " + cells[3]);
        const auto first_point = FirstPoint(cells[4]);
        if (!first_point)
            return Error("chapter " + letter + ": first-point is ActionTrue or Action1True to Action9True, not " +
                         cells[4]);
        const auto goal = GoalNamed(cells[5]);
        if (!goal) return Error("chapter " + letter + ": " + UnknownGoal(cells[5]));
        // Both lists grow together, after the last check, so a refused row leaves no chapter
        // without rules.
        table_.chapters.push_back({letter[0], cells[1], cells[2], cells[6], "", {}});
        rules_.push_back({*second_hidden, *first_point, *goal, line_});
    }

    void ReadProblem(const std::vector<std::string>& cells) {
        // There is a first cell, since ReadLine has already dropped blank lines.
        const std::string& name = cells[0];
        if (cells.size() < 4 || cells.size() > 6)
            return Error(name + ": a problem row has 4 to 6 cells: name kind shown hidden [expected] [goal]");
        // The pointer stays valid while problems are read, because chapters can't be added once
        // that section has begun.
        Chapter* chapter = name.size() == 3 ? FindChapter(name[0]) : nullptr;
        if (!chapter) return Error(name + ": the name is a chapter letter, A and the problem letter");
        const std::size_t index = chapter->problems.size();
        // With two problems already in chapter B, the index is 2 and the wanted name "BAC". A
        // refused row doesn't move the index, so the rows after it in that chapter are reported
        // too.
        const std::string want = {chapter->letter, 'A', static_cast<char>('A' + index)};
        if (index >= 26) return Error(name + ": chapter " + chapter->letter + " has no problem letter left");
        if (name != want) return Error(name + ": the next problem of chapter " + chapter->letter + " is " + want);
        // The chapter's position in its vector is also the index of its rules.
        const ChapterRules& rules = rules_[static_cast<std::size_t>(chapter - table_.chapters.data())];

        // Starts as a single-point problem with the chapter's goal; the cells below may change
        // both.
        Problem problem{name, Lower(name), ProblemKind::SinglePoint, {}, {}, {}, {}, chapter->letter, rules.goal};
        const std::string& kind = cells[1];
        const auto shown = Count(cells[2]);
        const auto hidden = Count(cells[3]);
        if (!shown || !hidden) return Error(name + ": shown and hidden are counts, 0 to 99");
        // A "-" means no expected numbers, which lets a row give a goal in the sixth cell without
        // them.
        const std::string expected = cells.size() > 4 ? cells[4] : "-";
        if (cells.size() > 5 && cells[5] != "-") {
            const auto goal = GoalNamed(cells[5]);
            if (!goal) return Error(name + ": " + UnknownGoal(cells[5]));
            problem.goal = *goal;
        }
        if (kind == "single-point") {
            if (*shown > 1) return Error(name + ": a single-point problem shows 0 or 1 stone (BS)");
        } else if (kind == "multi-point") {
            problem.kind = ProblemKind::MultiPoint;
            if (*shown < 2) return Error(name + ": a multi-point problem has 2 or more points");
            // With first_point 1 and three points, the operations are Action1True, Action2True and
            // Action3True; with 0 they begin at ActionTrue.
            for (int i = 0; i < *shown; ++i)
                problem.point_operations.push_back(Numbered("Action", rules.first_point + i, "True"));
        } else if (kind == "counting") {
            problem.kind = ProblemKind::Counting;
            if (*shown != 0 || *hidden != 0) return Error(name + ": a counting problem shows and hides no stone");
            // Expected has already recorded the error, so this just drops the row.
            if (!Expected(name, expected, problem.expected)) return;
        } else {
            return Error(name + ": the kind is single-point, multi-point or counting, not " + kind);
        }
        if (problem.kind != ProblemKind::Counting && expected != "-")
            return Error(name + ": only counting problems have expected numbers");
        // Three shown stones are named BS, BS1 and BS2.
        for (int i = 0; i < *shown; ++i) problem.shown.push_back(Numbered("BS", i));
        // The first hidden stone is always WS, and the chapter's rule numbers the others: with
        // second_hidden 2, three stones are WS, WS2 and WS3.
        for (int i = 0; i < *hidden; ++i)
            problem.hidden.push_back(Numbered("WS", i == 0 ? 0 : rules.second_hidden + i - 1));
        chapter->problems.push_back(std::move(problem));
    }

    // "2,3": Black's number, then White's; "10": Black's only.
    bool Expected(const std::string& name, const std::string& cell, std::vector<float>& numbers) {
        if (!Matches(cell, "[0-9]+(\\.[0-9]+)?(,[0-9]+(\\.[0-9]+)?)?")) {
            Error(name + ": a counting problem expects one or two numbers (Black, White), like 10 or 2,3");
            return false;
        }
        // The comma becomes a blank so that Cells can split the pair: "2,3" gives "2" and "3".
        for (const std::string& number : Cells(std::regex_replace(cell, std::regex(","), " "))) {
            float value = 0;
            // from_chars reads a point as the decimal sign whatever the locale is.
            std::from_chars(number.data(), number.data() + number.size(), value);
            numbers.push_back(value);
        }
        return true;
    }

    // Returns null for an unknown letter. Adding a chapter may move the vector and leave an
    // earlier result dangling.
    Chapter* FindChapter(char letter) {
        auto it = std::find_if(table_.chapters.begin(), table_.chapters.end(),
                               [&](const Chapter& c) { return c.letter == letter; });
        return it == table_.chapters.end() ? nullptr : &*it;
    }

    // Uses the current line_, so a check made after reading has to set it first if it means
    // another row.
    void Error(const std::string& what) { table_.errors.push_back(std::to_string(line_) + ": " + what); }

    CatalogueTable table_;
    std::vector<ChapterRules> rules_;
    std::set<std::string> class_names_;
    Section section_ = Section::None;
    int line_ = 0;
};

}  // namespace

CatalogueTable ReadCatalogueTable(std::string_view text) { return Reader().Read(text); }

}  // namespace seki
