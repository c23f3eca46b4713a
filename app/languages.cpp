/*
 * Holds the table of languages and puts one of them in force. LanguageFor matches the system's
 * names against the table and yields a code, from which AppLanguage sets the font fallbacks, the
 * number format and the translation catalogue. QtTexts looks texts up through the application, so
 * its answers depend on the catalogue installed at the time of the call.
 */
#include "app/languages.h"

#include <QCoreApplication>
#include <QFont>
#include <QLocale>

namespace seki::qt {
namespace {

// Where CMake bundles the compiled catalogues (app/CMakeLists.txt).
const QString kCatalogueFolder = QStringLiteral(":/i18n");

// The layouts' own faces (layouts/Theme.qml), which carry no CJK characters.
const QStringList kLayoutFaces = {QStringLiteral("DejaVu Sans"), QStringLiteral("DejaVu Serif")};
const QStringList kCjkAreas = {QStringLiteral("JP"), QStringLiteral("SC"), QStringLiteral("TC"), QStringLiteral("KR")};

// Chinese written without a script is read by its region.
QLocale::Script ChineseScript(const QLocale& locale) {
    // A script in the locale wins over its region; with neither a script nor one of the three
    // regions below, the answer is simplified.
    if (locale.script() == QLocale::TraditionalHanScript || locale.script() == QLocale::SimplifiedHanScript)
        return locale.script();
    const auto territory = locale.territory();
    const bool traditional =
        territory == QLocale::Taiwan || territory == QLocale::HongKong || territory == QLocale::Macao;
    return traditional ? QLocale::TraditionalHanScript : QLocale::SimplifiedHanScript;
}

// The language a UI language name means; none for one the app does not speak.
const Language* LanguageOf(const QString& ui_language) {
    const QLocale locale(ui_language);
    for (const auto& language : Languages()) {
        if (language.language != locale.language()) continue;
        // Only the Chinese entries name a script: "zh-HK" resolves to traditional and so to
        // "zh-TW", while "de-AT" matches "de" by language alone.
        if (language.script == QLocale::AnyScript || language.script == ChineseScript(locale)) return &language;
    }
    return nullptr;
}

// The faces to fall back on, the language's own area first (none: the default order).
QStringList CjkFaces(const QString& family, const QString& first_area) {
    QStringList areas = kCjkAreas;
    // "KR" gives KR, JP, SC, TC. An empty area is not in the list, so removeOne fails and the
    // order stays.
    if (areas.removeOne(first_area)) areas.prepend(first_area);
    const QString kind = family.endsWith(QStringLiteral("Serif")) ? QStringLiteral("Serif") : QStringLiteral("Sans");
    QStringList faces;
    for (const auto& area : areas) faces << QStringLiteral("Noto %1 CJK %2").arg(kind, area);
    return faces;
}

}  // namespace

const std::vector<Language>& Languages() {
    using L = QLocale;
    // Built once and never changed, so the pointers that FindLanguage and LanguageOf return into
    // it stay valid.
    static const std::vector<Language> languages = {
        {QStringLiteral("en"), L::English, L::AnyScript, QString()},
        {QStringLiteral("ja"), L::Japanese, L::AnyScript, QStringLiteral("JP")},
        {QStringLiteral("zh-CN"), L::Chinese, L::SimplifiedHanScript, QStringLiteral("SC")},
        {QStringLiteral("zh-TW"), L::Chinese, L::TraditionalHanScript, QStringLiteral("TC")},
        {QStringLiteral("ko"), L::Korean, L::AnyScript, QStringLiteral("KR")},
        {QStringLiteral("de"), L::German, L::AnyScript, QString()},
        {QStringLiteral("fr"), L::French, L::AnyScript, QString()},
        {QStringLiteral("es"), L::Spanish, L::AnyScript, QString()},
        {QStringLiteral("ru"), L::Russian, L::AnyScript, QString()},
    };
    return languages;
}

QStringList LanguageCodes() {
    QStringList codes;
    for (const auto& language : Languages()) codes << language.code;
    return codes;
}

const Language* FindLanguage(const QString& code) {
    for (const auto& language : Languages())
        if (language.code == code) return &language;
    return nullptr;
}

QString LanguageFor(const QStringList& ui_languages) {
    // The user's order decides, not the table's: "it-IT", "fr-CA", "en-US" gives "fr".
    for (const auto& name : ui_languages)
        if (const Language* language = LanguageOf(name)) return language->code;
    return QStringLiteral("en");
}

std::string QtTexts::Translate(std::string_view english) const {
    // A string_view need not end in a null character, which translate() requires, hence the copy.
    // Without a matching translation the English text comes back.
    const std::string text(english);
    return QCoreApplication::translate("Behaviours", text.c_str()).toStdString();
}

std::string QtTexts::TranslateTitle(std::string_view english) const {
    const std::string text(english);
    // Titles have a context of their own, so the same English words can be translated differently
    // here than in Translate.
    return QCoreApplication::translate("Chapters", text.c_str()).toStdString();
}

NumberFormat NumberFormatOf(const Language& language) {
    // With no territory given, Qt picks its default one for the language and script, so the
    // system's region plays no part. German gets a decimal comma and a point between groups.
    const QLocale locale(language.language, language.script, QLocale::AnyTerritory);
    NumberFormat format;
    format.decimal_separator = locale.decimalPoint().toStdString();
    format.group_separator = locale.groupSeparator().toStdString();
    return format;
}

// code_ is declared before numbers_ and so is set first; it is then a code from the table, and the
// lookups by it cannot return null.
AppLanguage::AppLanguage(const QString& code)
    : code_(FindLanguage(code) ? code : QStringLiteral("en")), numbers_(NumberFormatOf(*FindLanguage(code_))) {
    const Language& language = *FindLanguage(code_);
    for (const auto& family : kLayoutFaces) {
        // insertSubstitutions appends to what is there, so the order of an earlier language would
        // otherwise stay in front.
        QFont::removeSubstitutions(family);
        QFont::insertSubstitutions(family, CjkFaces(family, language.cjk_area));
    }
    // English leaves here with loaded_ still true and nothing installed.
    if (code_ == QStringLiteral("en")) return;
    QString file = code_;
    // "zh-CN" loads the catalogue named "seki_zh_CN".
    file.replace('-', '_');
    loaded_ = catalogue_.load(QStringLiteral("seki_") + file, kCatalogueFolder);
    if (loaded_) installed_ = QCoreApplication::installTranslator(&catalogue_);
}

AppLanguage::~AppLanguage() {
    // Only the translator is withdrawn; the font substitutions stay until another AppLanguage
    // replaces them.
    if (installed_) QCoreApplication::removeTranslator(&catalogue_);
}

}  // namespace seki::qt
