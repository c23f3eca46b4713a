/*
 * Turns a named layout into a live screen: it creates the item tree, walks it for behaviours and
 * buttons, attaches the behaviours with their fields bound, and then checks what the buttons name.
 * The check only logs, so it changes nothing about how a button works. Parts of a layout that
 * appear after its first frame get a second walk, started by the root's `settled` signal. Build
 * returns a screen even when the layout fails; that screen then has a null root and no behaviours.
 */
#include "app/qml_screen_builder.h"

#include <QHash>
#include <QMetaProperty>
#include <algorithm>
#include <functional>
#include <utility>

#include "app/qml_engine.h"

namespace seki::qt {
namespace {

// Whether items of this type run an operation: asked once per type, since a
// lookup by name walks every property the type has.
bool IsButton(const QMetaObject* type, QHash<const QMetaObject*, bool>& known) {
    auto it = known.find(type);
    if (it == known.end()) it = known.insert(type, type->indexOfProperty("operation") >= 0);
    return *it;
}

// Behaviours in layout order: an item's own, then those of its children.
void CollectBehaviours(QQuickItem& item, std::vector<BehaviourItem*>& found, std::vector<QQuickItem*>& buttons,
                       QHash<const QMetaObject*, bool>& button_types) {
    // QObject children and visual children are separate lists. Behaviours are looked for in the
    // first and the recursion follows the second, so a behaviour is found only as a direct QObject
    // child of an item in the visual tree.
    for (QObject* child : item.children())
        if (auto* behaviour = qobject_cast<BehaviourItem*>(child)) found.push_back(behaviour);
    if (IsButton(item.metaObject(), button_types)) buttons.push_back(&item);
    for (QQuickItem* child : item.childItems()) CollectBehaviours(*child, found, buttons, button_types);
}

// Runs once when a screen has made what it makes after its first frame
// (its Page's `settled` turns true); it lives as long as the screen's root.
class WhenSettled : public QObject {
    Q_OBJECT
public:
    WhenSettled(QQuickItem& root, std::function<void()> run) : QObject(&root), run_(std::move(run)) {
        // The root must have a `settled` property with a notify signal. Build makes this object
        // only when Settled() is false, which takes a valid property that reads false.
        const QMetaProperty settled = root.metaObject()->property(root.metaObject()->indexOfProperty("settled"));
        // The slot is looked up by its signature at run time, so renaming Run means changing this
        // string too.
        connect(&root, settled.notifySignal(), this, metaObject()->method(metaObject()->indexOfSlot("Run()")));
    }

public slots:
    void Run() {
        // The signal tells only that the value changed, so the value itself is read before
        // anything runs.
        if (!parent()->property("settled").toBool() || !run_) return;
        // run_ is emptied before the call, so a later or nested signal finds nothing left to run.
        std::exchange(run_, nullptr)();
    }

private:
    std::function<void()> run_;
};

bool Contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

QmlScreenBuilder::QmlScreenBuilder(QQmlEngine& engine, QQuickItem& host, const LayoutTable& layouts,
                                   BehaviourFactory factory, Log& log)
    : engine_(engine), host_(&host), layouts_(layouts), factory_(std::move(factory)), log_(log) {}

// The components are made without a parent, so the builder has to delete them.
QmlScreenBuilder::~QmlScreenBuilder() { qDeleteAll(components_); }

// Each file gets one component, reused by later builds. One that failed to load is kept as well,
// so building that screen again logs the same error without another load.
QQmlComponent* QmlScreenBuilder::Component(const QString& file) {
    auto it = components_.find(file);
    if (it != components_.end()) return *it;
    // Build tests isReady() straight after this call, so the load should be finished by the time
    // the constructor returns.
    auto* component = new QQmlComponent(&engine_, ModuleUrl(file), QQmlComponent::PreferSynchronous);
    components_.insert(file, component);
    return component;
}

void QmlScreenBuilder::Error(const std::string& screen_name, const std::string& message) {
    log_.Error("Screen \"" + screen_name + "\": " + message);
}

std::unique_ptr<Screen> QmlScreenBuilder::Build(const std::string& name) {
    const LayoutEntry* entry = layouts_.Find(name);
    QQmlComponent* component = entry ? Component(entry->file) : nullptr;
    // A name missing from the table has neither entry nor component, and its message reads: layout
    // ? does not load: no layout.
    if (!component || !component->isReady()) {
        Error(name, "layout " + (entry ? entry->file.toStdString() : std::string("?")) + " does not load: " +
                        (component ? component->errorString().toStdString() : std::string("no layout")));
        return std::make_unique<QmlScreen>(nullptr);
    }
    // Creation is split in two so that the initial properties and the parent are in place before
    // completeCreate finishes the bindings and runs the completion handlers.
    QObject* object = component->beginCreate(engine_.rootContext());
    auto* root = qobject_cast<QQuickItem*>(object);
    if (!root) {
        delete object;
        Error(name, "layout " + entry->file.toStdString() + " is not an item");
        return std::make_unique<QmlScreen>(nullptr);
    }
    component->setInitialProperties(root, entry->properties);
    // This sets the visual parent only; the screen made below deletes the root when it ends.
    root->setParentItem(host_);
    component->completeCreate();

    auto screen = std::make_unique<QmlScreen>(root);
    std::vector<BehaviourItem*> behaviours;
    std::vector<QQuickItem*> buttons;
    QHash<const QMetaObject*, bool> button_types;
    CollectBehaviours(*root, behaviours, buttons, button_types);
    // All behaviours are attached before a button is checked, because a button may name one that
    // stands later in the layout, and CheckButton passes silently over a target that has no
    // behaviour yet.
    for (BehaviourItem* item : behaviours) Attach(*screen, *item, name);
    for (QQuickItem* button : buttons) CheckButton(*button, name);
    if (!screen->Settled()) {
        // The buttons made after the first frame are checked once they are made;
        // behaviours must be in the part made at once, which is bound.
        new WhenSettled(*root, [this, root, name, bound = behaviours.size(), checked = std::move(buttons)] {
            // The function uses the builder, so the builder has to outlive a root that has yet to
            // settle. The walk covers the whole tree again: if 2 behaviours were bound and 3 are
            // found now, the error is logged.
            std::vector<BehaviourItem*> all_behaviours;
            std::vector<QQuickItem*> all_buttons;
            QHash<const QMetaObject*, bool> types;
            CollectBehaviours(*root, all_behaviours, all_buttons, types);
            if (all_behaviours.size() != bound) Error(name, "a behaviour made after the first frame is never attached");
            // The pointers in `checked` are compared and not followed, since a button may have
            // gone since the first walk.
            for (QQuickItem* button : all_buttons)
                if (std::find(checked.begin(), checked.end(), button) == checked.end()) CheckButton(*button, name);
        });
    }
    return screen;
}

void QmlScreenBuilder::Attach(QmlScreen& screen, BehaviourItem& item, const std::string& screen_name) {
    const std::string class_name = item.className().toStdString();
    std::unique_ptr<Behaviour> behaviour = factory_(class_name);
    if (!behaviour) {
        Error(screen_name, "no behaviour is named \"" + class_name + "\"");
        // The item is attached to nothing but still recorded, so the screen detaches it at its end
        // like the others.
        item.Attach(nullptr, log_);
        screen.Add(class_name, nullptr, item);
        return;
    }
    const QVariantMap& fields = item.fields();
    for (auto it = fields.begin(); it != fields.end(); ++it)
        Bind(screen, *behaviour, class_name, it.key(), it.value(), screen_name);
    // Buttons never reach a behaviour that is missing a field: it does not run.
    item.Attach(behaviour->UnboundFields().empty() ? behaviour.get() : nullptr, log_);
    // Ownership moves last, as the pointer is needed until here. Moving the unique_ptr leaves the
    // behaviour at the same address, so the pointer given to the item stays valid. A behaviour
    // that lacks a field is kept too.
    screen.Add(class_name, std::move(behaviour), item);
}

// Looks the field up among those the behaviour declares, wraps the item to suit the field's kind
// and binds the wrapper. Each failed step logs one error and leaves this field alone, so the other
// fields are still bound.
void QmlScreenBuilder::Bind(QmlScreen& screen, Behaviour& behaviour, const std::string& class_name,
                            const QString& field, const QVariant& value, const std::string& screen_name) {
    const std::string name = field.toStdString();
    const std::string full_name = class_name + "." + name;
    const auto declared = behaviour.Fields();
    auto it = std::find_if(declared.begin(), declared.end(), [&](const auto& f) { return f.name == name; });
    if (it == declared.end()) return Error(screen_name, class_name + " has no field " + name);
    // The result is null for a value that holds no object as well as for an object that is not a
    // visual item.
    auto* item = qobject_cast<QQuickItem*>(value.value<QObject*>());
    if (!item) return Error(screen_name, full_name + " is bound to no item");

    bool bound = false;
    if (it->kind == Behaviour::FieldKind::TextField) {
        auto text_field = std::make_unique<QmlTextField>(*item);
        if (!text_field->HasText()) return Error(screen_name, full_name + " is bound to an item without text");
        bound = behaviour.Bind(name, screen.Keep(std::move(text_field)));
    } else {
        // Object and Label fields share one wrapper type, but only a Label needs the item to have
        // text.
        auto object = std::make_unique<QmlObject>(*item);
        if (it->kind == Behaviour::FieldKind::Label && !object->HasText())
            return Error(screen_name, full_name + " is bound to an item without text");
        // The screen takes the wrapper before it is bound, so the behaviour is given a reference
        // to an object that the screen owns.
        Label& label = screen.Keep(std::move(object));
        // The cast picks the ScreenObject overload; without it an Object field would be bound as a
        // Label.
        bound = it->kind == Behaviour::FieldKind::Label ? behaviour.Bind(name, label)
                                                        : behaviour.Bind(name, static_cast<ScreenObject&>(label));
    }
    if (!bound) return Error(screen_name, full_name + " could not be bound");
    // Only fields that were really bound are recorded, and these are the ones DumpScreen lists by
    // name.
    screen.Record({full_name, it->kind, item});
}

void QmlScreenBuilder::CheckButton(QQuickItem& button, const std::string& screen_name) {
    const std::string label = button.property("text").toString().toStdString();
    const auto check = [&](const char* behaviour_property, const char* operation_property,
                           const std::string& argument) {
        const std::string operation = button.property(operation_property).toString().toStdString();
        // A property the button lacks reads as an empty string, so a button without a second
        // operation passes here.
        if (operation.empty()) return;
        auto* target = qobject_cast<BehaviourItem*>(button.property(behaviour_property).value<QObject*>());
        Behaviour* behaviour = target ? target->behaviour() : nullptr;
        if (!behaviour) {
            if (!target) Error(screen_name, "button \"" + label + "\" runs " + operation + " of no behaviour");
            return;  // an unknown class is reported once, where it is attached
        }
        // Named operations are looked up first, and for a page change the argument must also be a
        // screen in the layout table. Other names must be among the plain operations.
        if (Contains(behaviour->NamedOperations(), operation)) {
            if (operation == "MANU_ACTION_GotoPage" && !HasScreen(argument))
                Error(screen_name, "button \"" + label + "\" opens \"" + argument + "\", which names no screen");
        } else if (!Contains(behaviour->Operations(), operation)) {
            Error(screen_name, "button \"" + label + "\" runs " + target->className().toStdString() + "." + operation +
                                   ", which does not exist");
        }
    };
    // The second pair of properties has no argument property, so its argument is empty.
    check("alsoBehaviour", "alsoOperation", {});
    check("behaviour", "operation", button.property("argument").toString().toStdString());
}

}  // namespace seki::qt

#include "qml_screen_builder.moc"
