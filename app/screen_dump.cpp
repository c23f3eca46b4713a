/*
 * Describes the window's item tree as a JSON array, each parent ahead of its children. DumpScreen
 * first describes the bound fields, keyed by item, and Walk then places each description where its
 * item stands in the tree. An item has at most one entry of its own, as a bound field, else a
 * button, else a named item; its touch targets follow as further entries.
 */
#include "app/screen_dump.h"

#include <QJSValue>
#include <QJsonObject>
#include <map>

#include "app/behaviour_item.h"

namespace seki::qt {
namespace {

const char* KindName(Behaviour::FieldKind kind) {
    switch (kind) {
        case Behaviour::FieldKind::Object:
            return "object";
        case Behaviour::FieldKind::Label:
            return "label";
        case Behaviour::FieldKind::TextField:
            return "text field";
    }
    return "";
}

QJsonObject Describe(const QQuickItem& item, const QString& name, const QString& kind) {
    // The item's own bounds are mapped to the scene: a 100 by 40 item at (10, 20) in an unscaled
    // parent at (5, 5) gives 15, 25, 100, 40.
    const QRectF rect = item.mapRectToScene(QRectF(0, 0, item.width(), item.height()));
    // isVisible() is also false when an ancestor is hidden.
    QJsonObject entry{
        {"name", name},
        {"kind", kind},
        {"visible", item.isVisible()},
        {"rect", QJsonArray{rect.x(), rect.y(), rect.width(), rect.height()}},
    };
    const QVariant text = item.property("text");
    // Validity is tested, not emptiness, so an empty text is still listed and an item without the
    // property gets no key.
    if (text.isValid()) entry["text"] = text.toString();
    const QString operation = ButtonOperation(item);
    if (!operation.isEmpty()) entry["operation"] = operation;
    const QString confirm = item.property("confirm").toString();
    if (!confirm.isEmpty()) entry["confirm"] = confirm;
    return entry;
}

// An input area that maps touches to many targets (the board) lists each one.
void AddTouchTargets(const QQuickItem& item, QJsonArray& out) {
    if (item.metaObject()->indexOfMethod("touchTargets()") < 0) return;
    QVariant result;
    QMetaObject::invokeMethod(const_cast<QQuickItem*>(&item), "touchTargets", Q_RETURN_ARG(QVariant, result));
    // The QML function returns a script value inside the QVariant, which must be converted before
    // it can be read as a list of maps.
    for (const QVariant& value : qvariant_cast<QJSValue>(result).toVariant().toList()) {
        const QVariantMap target = value.toMap();
        // Targets are given in the item's own coordinates, so they are mapped like the item's
        // bounds.
        const QRectF rect = item.mapRectToScene(
            QRectF(target["x"].toReal(), target["y"].toReal(), target["width"].toReal(), target["height"].toReal()));
        QJsonObject entry{
            {"name", target["name"].toString()},
            {"kind", "touch target"},
            {"visible", item.isVisible()},
            {"rect", QJsonArray{rect.x(), rect.y(), rect.width(), rect.height()}},
        };
        const QString operation = target["operation"].toString();
        if (!operation.isEmpty()) entry["operation"] = operation;
        out.push_back(entry);
    }
}

void Walk(const QQuickItem& item, const std::map<const QQuickItem*, QJsonObject>& bound, QJsonArray& out) {
    auto it = bound.find(&item);
    if (it != bound.end()) {
        out.push_back(it->second);
    } else if (!ButtonOperation(item).isEmpty()) {
        const QString name =
            item.objectName().isEmpty() ? "button \"" + item.property("text").toString() + "\"" : item.objectName();
        out.push_back(Describe(item, name, "button"));
    } else if (!item.objectName().isEmpty()) {
        out.push_back(Describe(item, item.objectName(), "item"));
    }
    AddTouchTargets(item, out);
    // Children are visited whatever the item itself matched, so a button inside a bound item is
    // still listed.
    for (const QQuickItem* child : item.childItems()) Walk(*child, bound, out);
}

}  // namespace

QString ButtonOperation(const QQuickItem& item) {
    const auto describe = [&](const char* behaviour_property, const char* operation_property, const QString& argument) {
        auto* behaviour = qobject_cast<BehaviourItem*>(item.property(behaviour_property).value<QObject*>());
        const QString operation = item.property(operation_property).toString();
        // An operation whose behaviour property holds no behaviour counts as none.
        if (operation.isEmpty() || !behaviour) return QString();
        return behaviour->className() + "." + operation + (argument.isEmpty() ? QString() : "(\"" + argument + "\")");
    };
    const QString main = describe("behaviour", "operation", item.property("argument").toString());
    const QString also = describe("alsoBehaviour", "alsoOperation", {});
    // Without a main operation the result is empty even if the second one is set, and Walk then
    // does not list the item as a button.
    return also.isEmpty() || main.isEmpty() ? main : also + ", then " + main;
}

QJsonArray DumpScreen(QQuickWindow& window, const QmlScreen* screen) {
    std::map<const QQuickItem*, QJsonObject> bound;
    // Without a screen the walk still lists buttons and named items. Fields whose item has been
    // destroyed are skipped.
    if (screen)
        for (const auto& field : screen->BoundFields())
            if (field.item)
                bound[field.item] = Describe(*field.item, QString::fromStdString(field.name), KindName(field.kind));
    QJsonArray out;
    Walk(*window.contentItem(), bound, out);
    return out;
}

}  // namespace seki::qt
