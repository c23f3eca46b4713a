#pragma once
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Assets/Script/catalogue/screen_names.h"

namespace seki {
struct Chapter;
}

namespace seki::qt {

// One screen: its QML layout (a file under layouts/) and the data the layout
// is created with, so that one template serves many screens.
struct LayoutEntry {
    QString file;
    QVariantMap properties;
};

// Every screen of the app, one row each: its name, its layout file, and the
// function that makes the properties it is created with. "Main", one menu and
// one lesson per chapter ("Menu A", "Lesson A" ...), one screen per problem
// ("AAA" ...), the library and one screen per library problem ("sgf:..."),
// made when asked for.
class LayoutTable {
public:
    // Makes a screen's properties; models it creates are kept with Keep, and
    // live as long as the table.
    using Properties = std::function<QVariantMap(const LayoutTable& table)>;

    LayoutTable();
    LayoutTable(const LayoutTable&) = delete;
    LayoutTable& operator=(const LayoutTable&) = delete;
    ~LayoutTable();

    const LayoutEntry* Find(const std::string& name) const;
    std::vector<std::string> Names() const;

    // Keeps an object a screen's properties point at (Main's chapter list, ...).
    QObject* Keep(std::unique_ptr<QObject> object) const;

private:
    struct Row {
        QString file;
        Properties properties;
    };
    // A name given twice is a fault of the table, found by the first start.
    void Add(const std::string& name, QString file, Properties properties);

    std::map<std::string, Row> rows_;
    // Made when first asked for, so that a start builds the first screen's only.
    mutable std::map<std::string, LayoutEntry> built_;
    mutable std::vector<std::unique_ptr<QObject>> kept_;
};

// The library of the learner's own problems; each of its problems is a
// screen named by the problem's id ("sgf:0123456789abcdef").
inline constexpr const char* kLibraryScreen = "Library";
inline constexpr const char* kLibraryProblemPrefix = "sgf:";
bool IsLibraryProblemName(const std::string& name);

// A chapter's title in the app's language.
QString ChapterTitle(const Chapter& chapter);

}  // namespace seki::qt
