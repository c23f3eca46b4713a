/*
 * Keeps what a behaviour declares in plain vectors and looks it up by name. The Declare calls come
 * first and store the address of a pointer or a function. Fields() then tells a screen builder
 * what to supply, Bind writes the supplied object through the stored address, and UnboundFields
 * shows what is still null. After that, Run calls operations by name.
 */
#include "platform/behaviour.h"

#include <algorithm>

namespace seki {

// A declaration sets one of the three addresses and leaves the others null. The pointer behind it
// must start out null, or an unbound field would count as bound.
bool Behaviour::Slot::bound() const { return (object && *object) || (label && *label) || (text_field && *text_field); }

std::vector<Behaviour::Field> Behaviour::Fields() const {
    std::vector<Field> fields;
    fields.reserve(slots_.size());
    for (const auto& slot : slots_) fields.push_back(slot.field);
    return fields;
}

std::vector<std::string> Behaviour::Operations() const {
    std::vector<std::string> names;
    for (const auto& [name, operation] : operations_) names.push_back(name);
    return names;
}

std::vector<std::string> Behaviour::NamedOperations() const {
    std::vector<std::string> names;
    for (const auto& [name, operation] : named_operations_) names.push_back(name);
    return names;
}

// The first slot with the name decides. If its kind differs the result is null, even when a later
// slot of the same name would fit. The result points into slots_, so a further declaration may
// invalidate it.
Behaviour::Slot* Behaviour::FindSlot(std::string_view name, FieldKind kind) {
    auto it = std::find_if(slots_.begin(), slots_.end(), [&](const Slot& slot) { return slot.field.name == name; });
    return it != slots_.end() && it->field.kind == kind ? &*it : nullptr;
}

bool Behaviour::Bind(std::string_view field, ScreenObject& object) {
    Slot* slot = FindSlot(field, FieldKind::Object);
    if (!slot) return false;
    *slot->object = &object;
    return true;
}

bool Behaviour::Bind(std::string_view field, Label& label) {
    Slot* slot = FindSlot(field, FieldKind::Label);
    if (!slot) return false;
    *slot->label = &label;
    return true;
}

bool Behaviour::Bind(std::string_view field, TextField& text_field) {
    Slot* slot = FindSlot(field, FieldKind::TextField);
    if (!slot) return false;
    *slot->text_field = &text_field;
    return true;
}

std::vector<std::string> Behaviour::UnboundFields() const {
    std::vector<std::string> names;
    for (const auto& slot : slots_)
        if (!slot.bound()) names.push_back(slot.field.name);
    return names;
}

// With duplicate names the operation declared first runs. It runs in place inside operations_, so
// it must not declare another operation, which could move the vector's elements.
bool Behaviour::Run(std::string_view operation) {
    for (auto& [name, run] : operations_) {
        if (name == operation) {
            run();
            return true;
        }
    }
    return false;
}

// Searches only the operations that take an argument, so one name may stand in both lists.
bool Behaviour::Run(std::string_view operation, const std::string& argument) {
    for (auto& [name, run] : named_operations_) {
        if (name == operation) {
            run(argument);
            return true;
        }
    }
    return false;
}

// Keeps the address of the caller's pointer, not its value, so that pointer must stay in place as
// long as this behaviour is used.
void Behaviour::DeclareObject(std::string name, ScreenObject*& slot) {
    slots_.push_back({{std::move(name), FieldKind::Object}, &slot, nullptr, nullptr});
}

void Behaviour::DeclareLabel(std::string name, Label*& slot) {
    slots_.push_back({{std::move(name), FieldKind::Label}, nullptr, &slot, nullptr});
}

void Behaviour::DeclareTextField(std::string name, TextField*& slot) {
    slots_.push_back({{std::move(name), FieldKind::TextField}, nullptr, nullptr, &slot});
}

void Behaviour::DeclareOperation(std::string name, std::function<void()> operation) {
    operations_.emplace_back(std::move(name), std::move(operation));
}

void Behaviour::DeclareNamedOperation(std::string name, std::function<void(const std::string&)> operation) {
    named_operations_.emplace_back(std::move(name), std::move(operation));
}

}  // namespace seki
