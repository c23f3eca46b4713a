#pragma once
#include <QString>
#include <QVariantMap>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace seki {
struct Chapter;
}

namespace seki::qt {

class ChapterListModel;

// One screen: its QML layout (a file under layouts/) and the data the layout
// is created with, so that one template serves many screens.
struct LayoutEntry {
    QString file;
    QVariantMap properties;
};

// Every screen of the app by name, built from the catalogue: "Main", one menu
// per chapter ("Menu A" ... "Menu X") and one screen per problem ("AAA" ...).
class LayoutTable {
public:
    LayoutTable();
    ~LayoutTable();
    LayoutTable(const LayoutTable&) = delete;
    LayoutTable& operator=(const LayoutTable&) = delete;
    const LayoutEntry* Find(const std::string& name) const;
    std::vector<std::string> Names() const;

private:
    // What a screen's entry is made from: nothing for Main, a chapter for its
    // menu, a chapter and a problem's place in it for a problem.
    struct Source {
        const Chapter* chapter = nullptr;
        std::optional<std::size_t> problem;
    };
    LayoutEntry Build(const Source& source) const;

    std::map<std::string, Source> sources_;
    // Made when first asked for, so that a start builds the first screen's only.
    mutable std::map<std::string, LayoutEntry> built_;
    mutable std::unique_ptr<ChapterListModel> chapters_;  // Main's, which its layout holds
};

// The name of a chapter's menu screen.
std::string MenuScreenName(char chapter);

// A chapter's title in the app's language.
QString ChapterTitle(const Chapter& chapter);

}  // namespace seki::qt
