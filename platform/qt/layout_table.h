#pragma once
#include <QString>
#include <QVariantMap>
#include <map>
#include <memory>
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
    std::unique_ptr<ChapterListModel> chapters_;  // Main's, which its layout holds
    std::map<std::string, LayoutEntry> entries_;
};

// The name of a chapter's menu screen.
std::string MenuScreenName(char chapter);

// A chapter's title in the app's language.
QString ChapterTitle(const Chapter& chapter);

}  // namespace seki::qt
