#pragma once
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/behaviour.h"
#include "platform/log.h"
#include "platform/preference_store.h"
#include "platform/screen_director.h"
#include "platform/screen_object.h"
#include "platform/system.h"

// A platform without a display, for tests and benchmarks: every show, hide
// and set-text call is recorded in order, screens are lists of behaviour class
// names whose fields are bound to objects named "<class>.<field>".
namespace seki::memory {

struct Event {
    enum class Kind { Show, Hide, SetText };
    Kind kind;
    std::string object;
    std::string text;
    // "show AAA.BS", "hide AAA.WS", "text AAA.Good=That’s correct~!"
    std::string ToString() const;
};

class EventRecord {
public:
    void Add(Event event) { events_.push_back(std::move(event)); }
    const std::vector<Event>& Events() const { return events_; }
    std::vector<std::string> Lines() const;
    void Clear() { events_.clear(); }

private:
    std::vector<Event> events_;
};

class Object : public Label {
public:
    Object(std::string name, EventRecord& record) : name_(std::move(name)), record_(record) {}
    void Show() override;
    void Hide() override;
    void SetText(const std::string& text) override;
    bool visible() const { return visible_; }
    const std::string& text() const { return text_; }
    // The layout's visibility before any code runs.
    void SetLayoutVisibility(bool visible) { visible_ = visible; }

private:
    std::string name_;
    EventRecord& record_;
    bool visible_ = true;
    std::string text_;
};

class Field : public TextField {
public:
    std::string Text() const override { return text_; }
    void Type(std::string text) { text_ = std::move(text); }

private:
    std::string text_;
};

class PreferenceMap : public PreferenceStore {
public:
    std::int32_t Read(const std::string& key) const override;
    void Write(const std::string& key, std::int32_t value) override;
    bool Contains(const std::string& key) const { return values_.count(key) != 0; }
    int writes() const { return writes_; }

private:
    std::unordered_map<std::string, std::int32_t> values_;
    int writes_ = 0;
};

class RecordingLog : public Log {
public:
    struct Line {
        bool error;
        std::string text;
        bool operator==(const Line&) const = default;
    };
    void Info(std::string_view line) override;
    void Error(std::string_view line) override;
    std::vector<Line> Lines() const;
    std::vector<std::string> Errors() const;

private:
    mutable std::mutex mutex_;
    std::vector<Line> lines_;
};

class Platform : public PlatformInfo {
public:
    bool IsAndroid() const override { return android_; }
    bool IsKeyHeld(Key key) const override { return held_.count(key) != 0; }
    void SetAndroid(bool android) { android_ = android; }
    // A held key stays held across frames and screens until released.
    void Hold(Key key) { held_.insert(key); }
    void Release(Key key) { held_.erase(key); }

private:
    bool android_ = false;
    std::set<Key> held_;
};

class RecordingUrlOpener : public UrlOpener {
public:
    void Open(const std::string& address) override { opened_.push_back(address); }
    const std::vector<std::string>& Opened() const { return opened_; }

private:
    std::vector<std::string> opened_;
};

using BehaviourFactory = std::function<std::unique_ptr<Behaviour>(const std::string& class_name)>;

// Screens as data: name -> behaviour class names, in layout order.
class ScreenTable : public ScreenBuilder {
public:
    ScreenTable(BehaviourFactory factory, EventRecord& record) : factory_(std::move(factory)), record_(record) {}
    void Define(const std::string& name, std::vector<std::string> behaviours);
    // Objects are shown in the layout unless named here ("<class>.<field>").
    void HideInLayout(const std::string& object_name) { hidden_in_layout_.insert(object_name); }
    bool HasScreen(const std::string& name) const override { return screens_.count(name) != 0; }
    std::unique_ptr<Screen> Build(const std::string& name) override;

    // Objects and fields of the screen built last, by "<class>.<field>".
    Object& ObjectNamed(const std::string& name);
    Field& FieldNamed(const std::string& name);
    Behaviour& BehaviourNamed(const std::string& class_name);

private:
    class BuiltScreen;
    BehaviourFactory factory_;
    EventRecord& record_;
    std::map<std::string, std::vector<std::string>> screens_;
    std::set<std::string> hidden_in_layout_;
    BuiltScreen* last_built_ = nullptr;
};

}  // namespace seki::memory
