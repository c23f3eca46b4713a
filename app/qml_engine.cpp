#include "app/qml_engine.h"

#include "app/stone_images.h"

// Generated with the module: the registration of its C++ types, which the
// linker would drop from the static library if nothing referred to it.
void qml_register_types_Seki();

namespace seki::qt {

QString ModuleFile(const QString& path) { return QStringLiteral(":/Seki/") + path; }

QUrl ModuleUrl(const QString& path) { return QUrl(QStringLiteral("qrc") + ModuleFile(path)); }

QmlEngine::QmlEngine(SdkScreens& sdk_screens) : sdk_screens_(sdk_screens) {
    volatile auto registration = &qml_register_types_Seki;
    (void)registration;
    addImportPath(QStringLiteral("qrc:/"));  // where the module's qmldir is bundled
    // The board's stone pictures; the engine owns the provider.
    addImageProvider(QStringLiteral("stones"), new StoneImages);
}

SdkScreens* SdkScreensSingleton::create(QQmlEngine* qml, QJSEngine*) {
    return EngineSingleton(qml, [](QmlEngine& engine) -> SdkScreens& { return engine.sdkScreens(); });
}

}  // namespace seki::qt
