#pragma once
#include <QPointer>
#include <QQuickItem>
#include <memory>
#include <string>
#include <vector>

#include "app/behaviour_item.h"
#include "app/qml_objects.h"
#include "platform/screen_director.h"

namespace seki::qt {

// A screen built from its QML layout: the layout's root item, the behaviours
// attached to it and the objects their fields are bound to.
class QmlScreen : public Screen {
public:
    struct BoundField {
        std::string name;  // "<class>.<field>"
        Behaviour::FieldKind kind;
        QPointer<QQuickItem> item;
    };

    explicit QmlScreen(QQuickItem* root) : root_(root) {}
    ~QmlScreen() override;

    // Whether what the layout makes after its first frame is made (its Page's `settled`).
    bool Settled() const;

    std::vector<Attached> Behaviours() override;
    const std::vector<BoundField>& BoundFields() const { return bound_; }

    void Add(const std::string& class_name, std::unique_ptr<Behaviour> behaviour, BehaviourItem& item);
    Label& Keep(std::unique_ptr<QmlObject> object);
    TextField& Keep(std::unique_ptr<QmlTextField> field);
    void Record(BoundField field) { bound_.push_back(std::move(field)); }

private:
    struct Owned {
        std::string class_name;
        std::unique_ptr<Behaviour> behaviour;
        QPointer<BehaviourItem> item;
    };
    QPointer<QQuickItem> root_;
    std::vector<Owned> behaviours_;
    std::vector<Attached> attached_;
    std::vector<std::unique_ptr<QmlObject>> objects_;
    std::vector<std::unique_ptr<QmlTextField>> text_fields_;
    std::vector<BoundField> bound_;
};

}  // namespace seki::qt
