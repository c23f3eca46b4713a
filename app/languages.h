#pragma once
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTranslator>
#include <vector>

#include "platform/locale_number_parser.h"
#include "platform/translator.h"

namespace seki::qt {

// A language the app speaks.
struct Language {
    QString code;  // on the command line: "en", "ja", "zh-CN", ...
    QLocale::Language language;
    QLocale::Script script;  // where the language is written two ways (Chinese); else any
    QString cjk_area;  // the Noto CJK faces' area ("JP", "SC", ...) whose forms of the shared characters it reads; ""
                       // for none
};

// English first: the texts are written in it and it needs no catalogue.
const std::vector<Language>& Languages();
QStringList LanguageCodes();
const Language* FindLanguage(const QString& code);

// The language for the system's UI languages, most wanted first (as
// QLocale::uiLanguages() lists them): the first one the app speaks; English
// when none is, or when English comes before any that is.
QString LanguageFor(const QStringList& ui_languages);

// How the language writes numbers, as Qt's locale data has it (not the C
// library's locale, which follows the system rather than the app).
NumberFormat NumberFormatOf(const Language& language);

// The behaviours' texts through the installed Qt catalogues.
class QtTexts final : public Translator {
public:
    std::string Translate(std::string_view english) const override;
    std::string TranslateTitle(std::string_view english) const override;
};

// A language in force while this lives: its catalogue installed on the
// application, the Noto CJK faces of its area named as the fallback of the
// layouts' faces, so that no character shows as a box, and the count boxes
// reading numbers as it writes them.
class AppLanguage {
public:
    // `code` is one of LanguageCodes(); an unknown one stays English.
    explicit AppLanguage(const QString& code);
    ~AppLanguage();
    AppLanguage(const AppLanguage&) = delete;
    AppLanguage& operator=(const AppLanguage&) = delete;

    const QString& code() const { return code_; }
    // False when a language other than English has no catalogue in the app.
    bool loaded() const { return loaded_; }
    const Translator& texts() const { return texts_; }
    const NumberParser& numbers() const { return numbers_; }

private:
    QString code_;
    bool loaded_ = true;
    bool installed_ = false;
    QTranslator catalogue_;
    QtTexts texts_;
    LocaleNumberParser numbers_;
};

}  // namespace seki::qt
