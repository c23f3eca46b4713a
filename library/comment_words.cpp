#include "library/comment_words.h"

#include <array>
#include <cctype>
#include <string>

namespace seki::library {
namespace {

// Said anywhere in the comment, with this spelling. Each list is searched
// before the next, so that "不正解" is wrong although it holds "正解".
constexpr std::array<std::string_view, 12> kWrongAnywhere = {
    "WRONG", "不正解", "失败",        "失敗",        "错误",    "錯誤",
    "오답",  "실패",   "Неправильно", "неправильно", "Неверно", "неверно",
};
constexpr std::array<std::string_view, 10> kRightAnywhere = {
    "RIGHT", "正解", "正确", "正確", "정답", "성공", "Правильно", "правильно", "Верно", "верно",
};
// Latin words in any case, but only as the first or the last word: in the
// middle of a sentence they seldom judge the move ("the right side").
constexpr std::array<std::string_view, 6> kWrongWords = {"wrong", "incorrect",  "falsch",
                                                         "faux",  "incorrecto", "failure"};
constexpr std::array<std::string_view, 5> kRightWords = {"correct", "right", "richtig", "correcto", "juste"};

bool IsLetter(unsigned char c) { return std::isalpha(c) != 0 || c >= 0x80; }

// The comment's ASCII letters in lower case.
std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

// Whether word stands alone at `at`: no letter touches it on either side.
bool Alone(std::string_view text, std::size_t at, std::size_t length) {
    const bool before = at == 0 || !IsLetter(static_cast<unsigned char>(text[at - 1]));
    const bool after = at + length >= text.size() || !IsLetter(static_cast<unsigned char>(text[at + length]));
    return before && after;
}

template <std::size_t N>
bool SaysAnywhere(std::string_view text, const std::array<std::string_view, N>& words) {
    for (auto word : words)
        for (auto at = text.find(word); at != std::string_view::npos; at = text.find(word, at + 1))
            // CJK words join the text around them; Latin ones stand alone.
            if (static_cast<unsigned char>(word[0]) >= 0x80 || Alone(text, at, word.size())) return true;
    return false;
}

// The first and the last word of the comment, in lower case.
std::pair<std::string, std::string> EdgeWords(std::string_view text) {
    const std::string lower = Lower(text);
    std::size_t begin = 0;
    while (begin < lower.size() && !IsLetter(static_cast<unsigned char>(lower[begin]))) ++begin;
    std::size_t end = begin;
    while (end < lower.size() && IsLetter(static_cast<unsigned char>(lower[end]))) ++end;
    std::size_t last_end = lower.size();
    while (last_end > 0 && !IsLetter(static_cast<unsigned char>(lower[last_end - 1]))) --last_end;
    std::size_t last_begin = last_end;
    while (last_begin > 0 && IsLetter(static_cast<unsigned char>(lower[last_begin - 1]))) --last_begin;
    return {lower.substr(begin, end - begin), lower.substr(last_begin, last_end - last_begin)};
}

template <std::size_t N>
bool IsOneOf(const std::string& word, const std::array<std::string_view, N>& words) {
    for (auto w : words)
        if (word == w) return true;
    return false;
}

}  // namespace

Saying JudgeComment(std::string_view comment) {
    if (comment.empty()) return Saying::Nothing;
    if (SaysAnywhere(comment, kWrongAnywhere)) return Saying::Wrong;
    if (SaysAnywhere(comment, kRightAnywhere)) return Saying::Right;
    const auto [first, last] = EdgeWords(comment);
    if (IsOneOf(first, kWrongWords) || IsOneOf(last, kWrongWords)) return Saying::Wrong;
    // "right" ends many a sentence about the board ("...to the right"): as a last word it judges nothing.
    if (IsOneOf(first, kRightWords) || (last != "right" && IsOneOf(last, kRightWords))) return Saying::Right;
    if (SaysAnywhere(comment, std::array<std::string_view, 1>{"CHOICE"})) return Saying::Choice;
    return Saying::Nothing;
}

}  // namespace seki::library
