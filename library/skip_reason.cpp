/*
 * Builds the reasons for leaving something out and fills them in the language asked for.
 */
#include "library/skip_reason.h"

#include "Assets/Script/learning/filled_text.h"
#include "library/limits.h"

namespace seki::library {

std::string Reason::In(const Translator& texts) const { return FilledText(texts.Translate(text), values); }

// The words travel as a value under a bare %1, so the reason does not count as empty even if the
// words are.
Reason AsGiven(std::string words) { return {"%1", {std::move(words)}}; }

Reason TooManyNodes() { return {SEKI_TEXT("Behaviours", "more than %1 nodes"), {std::to_string(kMaxNodes)}}; }

Reason StoreRefused() { return {SEKI_TEXT("Behaviours", "the store did not take the collection"), {}}; }

Reason Unread(const SmallFile& file) {
    if (file.too_large) return {SEKI_TEXT("Behaviours", "larger than %1 bytes"), {std::to_string(kMaxFileBytes)}};
    return AsGiven(file.problem);
}

std::string SkipLine::In(const Translator& texts) const {
    // The reason is filled first, in the same language, and then set into the line as a value.
    if (number <= 0) return FilledText(texts.Translate(SEKI_TEXT("Behaviours", "%1: %2")), {file, reason.In(texts)});
    return FilledText(texts.Translate(SEKI_TEXT("Behaviours", "%1: problem %2: %3")),
                      {file, std::to_string(number), reason.In(texts)});
}

}  // namespace seki::library
