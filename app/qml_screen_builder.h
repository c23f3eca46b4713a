#pragma once
#include <QHash>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <functional>
#include <memory>

#include "app/layout_table.h"
#include "app/qml_screen.h"
#include "platform/log.h"

namespace seki::qt {

using BehaviourFactory = std::function<std::unique_ptr<Behaviour>(const std::string& class_name)>;

// Builds screens from the QML layouts of the layout table into the window's
// screen area. Every `Behaviour` of a layout gets a behaviour of its class
// from the factory, its fields bound to the items the layout names. What a
// layout gets wrong is logged as an error and the rest of the screen still
// works: an unknown class, a field bound to no item or to an item of
// the wrong kind, a button naming an unknown operation or screen.
class QmlScreenBuilder : public ScreenBuilder {
public:
    QmlScreenBuilder(QQmlEngine& engine, QQuickItem& host, const LayoutTable& layouts, BehaviourFactory factory,
                     Log& log);
    ~QmlScreenBuilder() override;

    bool HasScreen(const std::string& name) const override { return layouts_.Find(name) != nullptr; }
    std::unique_ptr<Screen> Build(const std::string& name) override;

private:
    QQmlComponent* Component(const QString& file);
    void Attach(QmlScreen& screen, BehaviourItem& item, const std::string& screen_name);
    void Bind(QmlScreen& screen, Behaviour& behaviour, const std::string& prefix, const QString& field,
              const QVariant& value, const std::string& screen_name);
    void CheckButton(QQuickItem& button, const std::string& screen_name);
    void Error(const std::string& screen_name, const std::string& message);

    QQmlEngine& engine_;
    QPointer<QQuickItem> host_;
    const LayoutTable& layouts_;
    BehaviourFactory factory_;
    Log& log_;
    QHash<QString, QQmlComponent*> components_;
};

}  // namespace seki::qt
