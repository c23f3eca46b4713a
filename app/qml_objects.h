#pragma once
#include <QMetaProperty>
#include <QPointer>
#include <QQuickItem>

#include "platform/screen_object.h"

namespace seki::qt {

// A layout item as a screen object and, when it has a text property, a label.
// Setting a value the item already has emits nothing, so an unchanged frame
// schedules no re-render.
class QmlObject : public Label {
public:
    explicit QmlObject(QQuickItem& item);
    void Show() override;
    void Hide() override;
    void SetText(const std::string& text) override;

    bool HasText() const { return text_.isValid(); }

private:
    QPointer<QQuickItem> item_;
    QMetaProperty text_;
};

// A layout text input (TextInput, TextEdit or anything with a text property).
class QmlTextField : public TextField {
public:
    explicit QmlTextField(QQuickItem& item);
    std::string Text() const override;
    bool HasText() const { return text_.isValid(); }

private:
    QPointer<QQuickItem> item_;
    QMetaProperty text_;
};

}  // namespace seki::qt
