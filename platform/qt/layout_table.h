#pragma once
#include <QString>
#include <QVariantMap>
#include <map>
#include <string>
#include <vector>

namespace seki::qt {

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
    const LayoutEntry* Find(const std::string& name) const;
    std::vector<std::string> Names() const;

private:
    std::map<std::string, LayoutEntry> entries_;
};

// The name of a chapter's menu screen.
std::string MenuScreenName(char chapter);

}  // namespace seki::qt
