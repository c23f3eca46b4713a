/*
 * Wraps layout items through Qt's property system: the text property is looked up once, at
 * construction, and later calls on an item that has been destroyed do nothing or return an empty
 * string.
 */
#include "app/qml_objects.h"

namespace seki::qt {
namespace {

QMetaProperty TextProperty(const QObject& object) {
    const QMetaObject* meta = object.metaObject();
    const int index = meta->indexOfProperty("text");
    // The invalid property makes HasText false; reading it gives an empty text.
    return index < 0 ? QMetaProperty() : meta->property(index);
}

}  // namespace

QmlObject::QmlObject(QQuickItem& item) : item_(&item), text_(TextProperty(item)) {}

void QmlObject::Show() {
    if (item_) item_->setVisible(true);
}

void QmlObject::Hide() {
    if (item_) item_->setVisible(false);
}

void QmlObject::SetText(const std::string& text) {
    if (!item_) return;
    const QString value = QString::fromStdString(text);
    if (text_.read(item_).toString() != value) text_.write(item_, value);
}

QmlTextField::QmlTextField(QQuickItem& item) : item_(&item), text_(TextProperty(item)) {}

std::string QmlTextField::Text() const { return item_ ? text_.read(item_).toString().toStdString() : std::string(); }

}  // namespace seki::qt
