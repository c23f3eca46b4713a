#include "test_app.h"

#include <stdexcept>

namespace seki::testing {

TestApp::TestApp(PreferenceStore* preferences)
    : preferences_(preferences ? preferences : &own_preferences_),
      store_(*preferences_),
      screens_([this](const std::string& name) { return CreateBehaviour(name, services_); }, record_),
      director_(screens_, log_),
      services_{store_, log_, numbers_, director_, platform_, urls_, nullptr, nullptr, settings_} {}

bool TestApp::UseLocale(const std::string& locale_name) {
    auto format = LocaleNumberFormat(locale_name);
    if (!format) return false;
    numbers_ = LocaleNumberParser(std::move(*format));
    return true;
}

void TestApp::OpenAlone(const std::string& class_name) {
    DefineScreen(class_name, {class_name});
    Open(class_name);
}

void TestApp::Run(const std::string& class_name, const std::string& operation) {
    if (!BehaviourNamed(class_name).Run(operation))
        throw std::invalid_argument(class_name + " has no operation " + operation);
}

void TestApp::Run(const std::string& class_name, const std::string& operation, const std::string& argument) {
    if (!BehaviourNamed(class_name).Run(operation, argument))
        throw std::invalid_argument(class_name + " has no operation " + operation);
}

}  // namespace seki::testing
