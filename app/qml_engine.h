#pragma once
#include <QtQml/qqmlregistration.h>
#include <QQmlEngine>
#include <QString>
#include <QUrl>

#include "app/appearance.h"
#include "app/library_shelf.h"
#include "app/progress_facts.h"
#include "app/sdk_screens.h"
#include "app/store_report.h"
#include "app/user_settings.h"

namespace seki::qt {

// Where the module bundles a file of layouts/: "problems/AAA.sgf" is
// ":/Seki/problems/AAA.sgf", for QFile, and qrc:/Seki/problems/AAA.sgf.
QString ModuleFile(const QString& path);
QUrl ModuleUrl(const QString& path);

// The window's QML engine, which knows the app objects that the module's
// singletons stand for: QML reaches them by type, never by context property.
class QmlEngine : public QQmlEngine {
    Q_OBJECT
public:
    explicit QmlEngine(SdkScreens& sdk_screens);
    SdkScreens& sdkScreens() const { return sdk_screens_; }
    StoreReport& storeReport() { return store_report_; }
    Appearance& appearance() { return appearance_; }
    UserSettings& userSettings() { return user_settings_; }
    LibraryShelf& library() { return library_; }
    // The history the QML types record attempts in (none before the start, or without one).
    void SetLearning(Learning* learning) { learning_ = learning; }
    Learning* learning() const { return learning_; }
    ProgressFacts& progressFacts() { return progress_facts_; }

private:
    SdkScreens& sdk_screens_;
    StoreReport store_report_;
    Appearance appearance_;
    UserSettings user_settings_;
    LibraryShelf library_;
    Learning* learning_ = nullptr;
    ProgressFacts progress_facts_;
};

// The engine's own object that a QML singleton stands for, which QML must
// neither make nor delete; none on an engine of another kind.
template <typename Part>
auto* EngineSingleton(QQmlEngine* qml, Part part) {
    auto* engine = qobject_cast<QmlEngine*>(qml);
    auto* object = engine ? &part(*engine) : nullptr;
    if (object) QJSEngine::setObjectOwnership(object, QJSEngine::CppOwnership);
    return object;
}

// The QML singleton `SdkScreens`: the engine's SdkScreens, owned by the app.
struct SdkScreensSingleton {
    Q_GADGET
    QML_FOREIGN(seki::qt::SdkScreens)
    QML_NAMED_ELEMENT(SdkScreens)
    QML_SINGLETON
public:
    static SdkScreens* create(QQmlEngine* qml, QJSEngine* js);
};

}  // namespace seki::qt
