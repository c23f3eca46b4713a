#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/screen_object.h"

namespace seki {

// A small behaviour attached to a screen. It declares the fields a layout must
// bind (by their layout names) and the operations buttons and fields may run.
class Behaviour {
public:
    enum class FieldKind { Object, Label, TextField };
    struct Field {
        std::string name;
        FieldKind kind;
    };

    virtual ~Behaviour() = default;
    Behaviour() = default;
    Behaviour(const Behaviour&) = delete;
    Behaviour& operator=(const Behaviour&) = delete;

    // Called once after the screen is built and every field is bound.
    virtual void Start() {}
    // Called once per frame while the screen is shown.
    virtual void Update() {}

    std::vector<Field> Fields() const;
    std::vector<std::string> Operations() const;
    // Operations that take the name of a screen (the navigation operation).
    std::vector<std::string> NamedOperations() const;

    // Binding fails (returns false) on an unknown name or the wrong kind.
    bool Bind(std::string_view field, ScreenObject& object);
    bool Bind(std::string_view field, Label& label);
    bool Bind(std::string_view field, TextField& text_field);
    std::vector<std::string> UnboundFields() const;

    // Running fails (returns false) when the behaviour has no such operation.
    bool Run(std::string_view operation);
    bool Run(std::string_view operation, const std::string& argument);

protected:
    void DeclareObject(std::string name, ScreenObject*& slot);
    void DeclareLabel(std::string name, Label*& slot);
    void DeclareTextField(std::string name, TextField*& slot);
    void DeclareOperation(std::string name, std::function<void()> operation);
    void DeclareNamedOperation(std::string name, std::function<void(const std::string&)> operation);

private:
    struct Slot {
        Field field;
        ScreenObject** object = nullptr;
        Label** label = nullptr;
        TextField** text_field = nullptr;
        bool bound() const;
    };
    Slot* FindSlot(std::string_view name, FieldKind kind);

    std::vector<Slot> slots_;
    std::vector<std::pair<std::string, std::function<void()>>> operations_;
    std::vector<std::pair<std::string, std::function<void(const std::string&)>>> named_operations_;
};

}  // namespace seki
