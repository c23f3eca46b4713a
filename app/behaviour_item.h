#pragma once
#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QVariantMap>

#include "platform/behaviour.h"
#include "platform/log.h"

namespace seki::qt {

// The QML type `Behaviour`: attaches the behaviour of class `className` to a
// layout and binds its fields, by their own names, to the layout's items:
//
//     Behaviour { id: counter; className: "ClearText2"; fields: ({ CountSub: countLabel }) }
//     Button { onClicked: menu.run("MANU_ACTION_GotoPage", "Main") }
//
// The screen builder creates the behaviour and attaches it once the layout is
// built; run() calls one of its operations.
class BehaviourItem : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Behaviour)
    Q_PROPERTY(QString className READ className WRITE setClassName NOTIFY classNameChanged)
    Q_PROPERTY(QVariantMap fields READ fields WRITE setFields NOTIFY fieldsChanged)
public:
    using QObject::QObject;

    const QString& className() const { return class_name_; }
    void setClassName(const QString& name);
    const QVariantMap& fields() const { return fields_; }
    void setFields(const QVariantMap& fields);

    Q_INVOKABLE void run(const QString& operation);
    Q_INVOKABLE void run(const QString& operation, const QString& argument);

    // The builder attaches the created behaviour, or none when the class is
    // unknown; operations are then logged as errors and ignored.
    void Attach(Behaviour* behaviour, Log& log);
    void Detach() { behaviour_ = nullptr; }
    Behaviour* behaviour() const { return behaviour_; }

signals:
    void classNameChanged();
    void fieldsChanged();

private:
    void Report(const QString& operation);

    QString class_name_;
    QVariantMap fields_;
    Behaviour* behaviour_ = nullptr;
    Log* log_ = nullptr;
};

}  // namespace seki::qt
