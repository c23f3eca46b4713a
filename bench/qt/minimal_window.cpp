// The yardstick for the app's cold start: a Qt Quick window showing one text.
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(
        "import QtQuick\n"
        "Window { width: 405; height: 720; visible: true\n"
        "  Text { anchors.centerIn: parent; text: \"Seki\"; font.pixelSize: 34 } }\n",
        QUrl());
    std::unique_ptr<QObject> window(component.create());
    return window ? app.exec() : 1;
}
