/*
 * Builds the tree of answers from the SGF nodes below a problem's first node and decides which of
 * its ends are right. TreeReader works in three passes that must keep their order: Moves copies
 * the nodes and notes what each one says, CheckRules replays the lines on a board, and JudgeEnds
 * turns the sayings into ends. The passes share problem_.nodes and three vectors with one entry
 * per node. Nodes are stored in preorder, so a parent's index is lower than its children's, and
 * JudgeEnds depends on that. The first reason found stops the reading.
 */
#include "library/problem_tree.h"

#include <utility>
#include <vector>

#include "library/comment_words.h"
#include "library/limits.h"

namespace seki::library {
namespace {

// Why a move of the tree breaks the rules (its point is on the board); %1 is the move as the file
// writes it, %2 its line.
std::string_view Illegal(go::Legality legality) {
    // Called only for a move the board refused, so whatever is neither occupied nor suicide is
    // reported as a ko retake.
    if (legality == go::Legality::Occupied) return SEKI_TEXT("Behaviours", "%1 is illegal: occupied (line %2)");
    if (legality == go::Legality::Suicide) return SEKI_TEXT("Behaviours", "%1 is illegal: suicide (line %2)");
    return SEKI_TEXT("Behaviours", "%1 is illegal: a ko retake (line %2)");
}

// SGF's move annotations: TE (tesuji) and IT (interesting) judge the move
// good, BM (bad move) and DO (doubtful) bad; a comment's words come first.
Saying Judge(const go::SgfNode& node) {
    const go::SgfProperty* comment = node.Find("C");
    const Saying said = comment && !comment->values.empty() ? JudgeComment(comment->values[0].text) : Saying::Nothing;
    if (said != Saying::Nothing) return said;
    // The bad marks are asked first, so a node with both BM and TE counts as wrong.
    if (node.Find("BM") || node.Find("DO")) return Saying::Wrong;
    if (node.Find("TE") || node.Find("IT")) return Saying::Right;
    return Saying::Nothing;
}

void Append(std::string& to, const go::SgfNode& node) {
    const go::SgfProperty* comment = node.Find("C");
    if (!comment || comment->values.empty() || comment->values[0].text.empty()) return;
    if (!to.empty()) to += '\n';
    to += comment->values[0].text;
}

class TreeReader {
public:
    TreeReader(const go::SgfCollection& sgf, LibraryProblem& problem) : sgf_(sgf), problem_(problem) {}

    Reason Read(int root) {
        const go::SgfNode& first = Node(root);
        const Saying root_said = Judge(first);
        if (Reason why = Moves(first); !why.empty()) return why;
        if (problem_.first_move < 0) return {SEKI_TEXT("Behaviours", "no moves to play"), {}};
        // A choice announced in the first node speaks of the first moves: those that say nothing
        // themselves become right, while one already judged keeps its own verdict.
        if (root_said == Saying::Choice)
            for (int c = problem_.first_move; c >= 0; c = problem_.nodes[Index(c)].next_sibling)
                if (said_[Index(c)] == Saying::Nothing) said_[Index(c)] = Saying::Right;
        if (Reason why = CheckRules(); !why.empty()) return why;
        if (problem_.black.empty() && problem_.white.empty() && MainLineLength() >= kGameRecordMoves)
            return {SEKI_TEXT("Behaviours", "a game record, not a problem: no setup and a main line of %1 moves"),
                    {std::to_string(MainLineLength())}};
        JudgeEnds();
        if (problem_.right_ends == 0) return {SEKI_TEXT("Behaviours", "no line of the tree is right"), {}};
        return {};
    }

private:
    static std::size_t Index(int i) { return static_cast<std::size_t>(i); }
    const go::SgfNode& Node(int i) const { return sgf_.nodes[Index(i)]; }

    // The SGF nodes below `root`, depth first without recursion.
    Reason Moves(const go::SgfNode& root) {
        struct Pending {
            int sgf;
            int parent;  // tree node, -1: the root
            int depth;
        };
        std::vector<Pending> stack;
        // Pushed in reverse so that the first child is popped first. This keeps the file's order
        // among siblings and gives the preorder numbering.
        for (auto c = root.children.rbegin(); c != root.children.rend(); ++c) stack.push_back({*c, -1, 0});
        std::vector<int> last_child;
        int root_last = -1;
        while (!stack.empty()) {
            const Pending at = stack.back();
            stack.pop_back();
            const go::SgfNode& node = Node(at.sgf);
            if (node.Find("AB") || node.Find("AW") || node.Find("AE"))
                return {SEKI_TEXT("Behaviours", "stones set up after the first node (line %1)"),
                        {std::to_string(node.line)}};
            const go::SgfProperty* black = node.Find("B");
            const go::SgfProperty* white = node.Find("W");
            if (black && white)
                return {SEKI_TEXT("Behaviours", "a black and a white move in one node (line %1)"),
                        {std::to_string(node.line)}};
            // Stays the parent when the node has no move, so the children of such a node hang from
            // the nearest move above it.
            int here = at.parent;
            int depth = at.depth;
            if (black || white) {
                // Counts moves, not SGF nodes: a node holding just a comment adds no depth.
                if (++depth > kMaxDepth)
                    return {SEKI_TEXT("Behaviours", "a line deeper than %1 moves"), {std::to_string(kMaxDepth)}};
                if (problem_.nodes.size() >= static_cast<std::size_t>(kMaxNodes)) return TooManyNodes();
                const go::SgfProperty& move = black ? *black : *white;
                TreeNode added;
                added.colour = black ? go::Colour::Black : go::Colour::White;
                const std::string& text = move.values.empty() ? std::string() : move.values[0].text;
                // An empty value is a pass, and so is "tt" on boards up to 19, where it lies off
                // the board. `move` then stays empty.
                if (!text.empty() && !(text == "tt" && problem_.size <= 19)) {
                    added.move = go::ParseSgfPoint(text, problem_.size);
                    if (!added.move)
                        return {SEKI_TEXT("Behaviours", "%1[%2] is not a point of the board (line %3)"),
                                {move.id, text, std::to_string(move.line)}};
                }
                Append(added.comment, node);
                here = static_cast<int>(problem_.nodes.size());
                problem_.nodes.push_back(std::move(added));
                // said_, lines_ and parent_ grow together with problem_.nodes, so one index serves
                // all four.
                said_.push_back(Judge(node));
                lines_.push_back(node.line);
                parent_.push_back(at.parent);
                last_child.push_back(-1);
                // Taken after the push above, because growing last_child may move its storage and
                // leave a reference dangling.
                int& previous = at.parent < 0 ? root_last : last_child[Index(at.parent)];
                // For a move A with children B and C, B becomes A's first_child and C becomes B's
                // next_sibling.
                if (previous < 0)
                    (at.parent < 0 ? problem_.first_move : problem_.nodes[Index(at.parent)].first_child) = here;
                else
                    problem_.nodes[Index(previous)].next_sibling = here;
                previous = here;
            } else if (here >= 0) {
                // A node without a move says more about the move before it.
                Append(problem_.nodes[Index(here)].comment, node);
                // The move's own verdict holds; a following node is asked only while there is
                // none.
                if (said_[Index(here)] == Saying::Nothing) said_[Index(here)] = Judge(node);
            } else {
                Append(problem_.question, node);
            }
            for (auto c = node.children.rbegin(); c != node.children.rend(); ++c) stack.push_back({*c, here, depth});
        }
        return {};
    }

    // Every move of every line on the board, each line from the setup.
    Reason CheckRules() const {
        go::Board setup(problem_.size);
        for (auto p : problem_.black) setup.Set(p, go::Colour::Black);
        for (auto p : problem_.white) setup.Set(p, go::Colour::White);
        // Each entry carries the position before its move, so branches cannot disturb one another.
        std::vector<std::pair<int, go::Board>> stack;
        stack.emplace_back(problem_.first_move, setup);
        while (!stack.empty()) {
            auto [index, board] = std::move(stack.back());
            stack.pop_back();
            const TreeNode& node = problem_.nodes[Index(index)];
            // Saved before Play changes the board, as a sibling starts from the same position.
            if (node.next_sibling >= 0) stack.emplace_back(node.next_sibling, board);
            if (node.move) {
                const go::MoveResult played = board.Play(node.colour, *node.move);
                if (!played.Legal())
                    return {Illegal(played.legality),
                            {std::string(node.colour == go::Colour::Black ? "B[" : "W[") +
                                 go::SgfPointText(*node.move) + "]",
                             std::to_string(lines_[Index(index)])}};
            }
            if (node.first_child >= 0) stack.emplace_back(node.first_child, board);
        }
        return {};
    }

    int MainLineLength() const {
        int length = 0;
        for (int i = problem_.first_move; i >= 0; i = problem_.nodes[Index(i)].first_child) ++length;
        return length;
    }

    // Each end is what the nearest judged move of its line says; with no
    // judgement anywhere, the main line is the answer and every other line wrong.
    void JudgeEnds() {
        auto& nodes = problem_.nodes;
        bool any_right = false;
        bool any_said = false;
        // Runs before the flags below are gathered, so the answers a choice marks right count as
        // judgements too.
        for (std::size_t i = 0; i < nodes.size(); ++i)
            if (said_[i] == Saying::Choice)
                for (int c = nodes[i].first_child; c >= 0; c = nodes[Index(c)].next_sibling)
                    if (said_[Index(c)] == Saying::Nothing) said_[Index(c)] = Saying::Right;
        for (auto said : said_) {
            any_right = any_right || said == Saying::Right;
            any_said = any_said || said != Saying::Nothing;
        }
        std::vector<bool> main_line(nodes.size(), false);
        for (int i = problem_.first_move; i >= 0; i = nodes[Index(i)].first_child) main_line[Index(i)] = true;
        // Parents come before their children, so one pass forward inherits.
        std::vector<Saying> inherited(nodes.size(), Saying::Nothing);
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            // A choice judges the moves below it, not its own line, so it is not handed down as a
            // verdict.
            const Saying own = said_[i] == Saying::Choice ? Saying::Nothing : said_[i];
            // With a first move judged right and nothing said after it, the end is right; if a
            // move between them is judged wrong, the end is wrong.
            inherited[i] = own != Saying::Nothing || parent_[i] < 0 ? own : inherited[Index(parent_[i])];
            if (nodes[i].first_child >= 0) continue;
            bool right = false;
            if (!any_said)
                right = main_line[i];
            else if (inherited[i] == Saying::Nothing)
                right = !any_right;  // only wrong lines are marked: the rest are right
            else
                right = inherited[i] == Saying::Right;
            nodes[i].end = right ? End::Right : End::Wrong;
            ++(right ? problem_.right_ends : problem_.wrong_ends);
        }
        // Backwards, children come before their parents, so a flag is final when it is passed up.
        // If node 2 in the chain 0, 1, 2 is a right end, all three get leads_right.
        for (std::size_t i = nodes.size(); i-- > 0;) {
            if (nodes[i].end == End::Right) nodes[i].leads_right = true;
            if (nodes[i].leads_right && parent_[i] >= 0) nodes[Index(parent_[i])].leads_right = true;
        }
    }

    const go::SgfCollection& sgf_;
    LibraryProblem& problem_;
    // Per tree node, while reading.
    std::vector<Saying> said_;
    std::vector<int> lines_;
    // TreeNode has no link upwards, so the parent's index is kept here; -1 for a first move.
    std::vector<int> parent_;
};

}  // namespace

// When a reason comes back, the problem may already be partly filled and should be dropped.
Reason ReadProblemTree(const go::SgfCollection& sgf, int root, LibraryProblem& problem) {
    return TreeReader(sgf, problem).Read(root);
}

}  // namespace seki::library
