#include "app/qml_screen.h"

namespace seki::qt {

QmlScreen::~QmlScreen() {
    // Behaviours end first, while the items they were bound to still exist;
    // the layout goes last and with it every button that could call them.
    for (auto& owned : behaviours_)
        if (owned.item) owned.item->Detach();
    attached_.clear();
    behaviours_.clear();
    objects_.clear();
    text_fields_.clear();
    delete root_.data();
}

std::vector<Screen::Attached> QmlScreen::Behaviours() { return attached_; }

bool QmlScreen::Settled() const {
    const QVariant settled = root_ ? root_->property("settled") : QVariant();
    return !settled.isValid() || settled.toBool();
}

void QmlScreen::Add(const std::string& class_name, std::unique_ptr<Behaviour> behaviour, BehaviourItem& item) {
    if (behaviour) attached_.push_back({class_name, behaviour.get()});
    behaviours_.push_back({class_name, std::move(behaviour), &item});
}

Label& QmlScreen::Keep(std::unique_ptr<QmlObject> object) {
    objects_.push_back(std::move(object));
    return *objects_.back();
}

TextField& QmlScreen::Keep(std::unique_ptr<QmlTextField> field) {
    text_fields_.push_back(std::move(field));
    return *text_fields_.back();
}

}  // namespace seki::qt
