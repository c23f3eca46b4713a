#pragma once
#include <string>
#include <string_view>

namespace seki {

// Puts the texts the behaviours show into the user's language. The texts are
// written in English and marked where they stand with SEKI_TEXT, which the
// catalogues' extraction (lupdate) reads as a translatable text of the
// context "Behaviours"; a text the catalogue lacks comes back as it was.
class Translator {
public:
    virtual ~Translator() = default;
    virtual std::string Translate(std::string_view english) const = 0;
    // A chapter's title, which the catalogues keep apart from the behaviours' texts.
    virtual std::string TranslateTitle(std::string_view english) const { return std::string(english); }
};

// English as written: the default, and what the display-less engine uses.
class EnglishTexts final : public Translator {
public:
    std::string Translate(std::string_view english) const override { return std::string(english); }
    static const EnglishTexts& Instance() {
        static const EnglishTexts english;
        return english;
    }
};

}  // namespace seki

// The context names the catalogue section the text is kept in; it is always
// "Behaviours", spelled out because the extraction reads it from the source.
#define SEKI_TEXT(context, english) english
