/*
 * Stands in for a real engine by keeping its state in memory and noting the calls made on it.
 * ScreenTable::Build creates the behaviours of a screen through the factory, makes an object or
 * text field for each declared field and binds it. Shows, hides and text changes on those objects
 * then go to one shared EventRecord, in call order. The lookups by name let the caller reach into
 * the screen built last.
 */
#include "platform/memory/in_memory_engine.h"

#include <stdexcept>

namespace seki::memory {

std::string Event::ToString() const {
    switch (kind) {
        case Kind::Show:
            return "show " + object;
        case Kind::Hide:
            return "hide " + object;
        case Kind::SetText:
            return "text " + object + "=" + text;
    }
    return {};
}

std::vector<std::string> EventRecord::Lines() const {
    std::vector<std::string> lines;
    lines.reserve(events_.size());
    for (const auto& event : events_) lines.push_back(event.ToString());
    return lines;
}

// Recorded even if the object is already visible, so the record shows calls and not changes.
void Object::Show() {
    visible_ = true;
    record_.Add({Event::Kind::Show, name_, {}});
}

void Object::Hide() {
    visible_ = false;
    record_.Add({Event::Kind::Hide, name_, {}});
}

void Object::SetText(const std::string& text) {
    text_ = text;
    record_.Add({Event::Kind::SetText, name_, text});
}

// A missing key reads as 0, just like a stored 0; Contains() tells the two apart.
std::int32_t PreferenceMap::Read(const std::string& key) const {
    auto it = values_.find(key);
    return it == values_.end() ? 0 : it->second;
}

void PreferenceMap::Write(const std::string& key, std::int32_t value) {
    values_[key] = value;
    // Counts calls, including those that write the value already stored.
    ++writes_;
}

void RecordingLog::Info(std::string_view line) {
    std::lock_guard lock(mutex_);
    lines_.push_back({false, std::string(line)});
}

void RecordingLog::Error(std::string_view line) {
    std::lock_guard lock(mutex_);
    lines_.push_back({true, std::string(line)});
}

std::vector<RecordingLog::Line> RecordingLog::Lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
}

std::vector<std::string> RecordingLog::Errors() const {
    std::vector<std::string> errors;
    // Lines() takes the lock itself and returns a copy. Locking mutex_ here as well would lock it
    // twice on one thread.
    for (const auto& line : Lines())
        if (line.error) errors.push_back(line.text);
    return errors;
}

class ScreenTable::BuiltScreen : public Screen {
public:
    std::vector<Attached> Behaviours() override {
        std::vector<Attached> attached;
        for (auto& [name, behaviour] : behaviours) attached.push_back({name, behaviour.get()});
        return attached;
    }
    // Members are destroyed in reverse order, so the objects and fields go before the behaviours.
    // A behaviour's destructor must therefore not use what was bound to it.
    std::vector<std::pair<std::string, std::unique_ptr<Behaviour>>> behaviours;
    std::map<std::string, std::unique_ptr<Object>> objects;
    std::map<std::string, std::unique_ptr<Field>> fields;
    ~BuiltScreen() override;
};

ScreenTable::BuiltScreen::~BuiltScreen() = default;

// Defining a name again replaces its list; screens already built stay as they are.
void ScreenTable::Define(const std::string& name, std::vector<std::string> behaviours) {
    screens_[name] = std::move(behaviours);
}

std::unique_ptr<Screen> ScreenTable::Build(const std::string& name) {
    auto screen = std::make_unique<BuiltScreen>();
    // at() throws std::out_of_range for a screen that was never defined.
    for (const auto& class_name : screens_.at(name)) {
        std::unique_ptr<Behaviour> behaviour = factory_(class_name);
        if (!behaviour) throw std::invalid_argument("no behaviour class " + class_name);
        for (const auto& field : behaviour->Fields()) {
            // The name holds only class and field, so a class should appear once per screen: a
            // second one would replace the objects the first is bound to.
            const std::string object_name = class_name + "." + field.name;
            if (field.kind == Behaviour::FieldKind::TextField) {
                auto& slot = screen->fields[object_name];
                slot = std::make_unique<Field>();
                behaviour->Bind(field.name, *slot);
            } else {
                auto& slot = screen->objects[object_name];
                slot = std::make_unique<Object>(object_name, record_);
                // The hidden names are read here, so HideInLayout affects only screens built
                // afterwards.
                slot->SetLayoutVisibility(hidden_in_layout_.count(object_name) == 0);
                // An Object can be bound as either kind; the cast picks the Bind overload that
                // matches the declared kind.
                if (field.kind == Behaviour::FieldKind::Label)
                    behaviour->Bind(field.name, static_cast<Label&>(*slot));
                else
                    behaviour->Bind(field.name, static_cast<ScreenObject&>(*slot));
            }
        }
        screen->behaviours.emplace_back(class_name, std::move(behaviour));
    }
    // Not owned: the caller holds the screen, and the lookups below work only while it is alive.
    // If Build throws, the previous pointer stays.
    last_built_ = screen.get();
    return screen;
}

// Needs a screen built before; an unknown name throws std::out_of_range. Text fields are kept
// apart and found through FieldNamed.
Object& ScreenTable::ObjectNamed(const std::string& name) { return *last_built_->objects.at(name); }

Field& ScreenTable::FieldNamed(const std::string& name) { return *last_built_->fields.at(name); }

Behaviour& ScreenTable::BehaviourNamed(const std::string& class_name) {
    for (auto& [name, behaviour] : last_built_->behaviours)
        if (name == class_name) return *behaviour;
    throw std::out_of_range("no behaviour " + class_name + " on the screen built last");
}

}  // namespace seki::memory
