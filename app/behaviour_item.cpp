/*
 * Forwards a layout's calls by name to the attached behaviour; a call that cannot be served is
 * logged, not raised.
 */
#include "app/behaviour_item.h"

namespace seki::qt {

void BehaviourItem::setClassName(const QString& name) {
    if (name == class_name_) return;
    class_name_ = name;
    emit classNameChanged();
}

void BehaviourItem::setFields(const QVariantMap& fields) {
    if (fields == fields_) return;
    fields_ = fields;
    emit fieldsChanged();
}

void BehaviourItem::Attach(Behaviour* behaviour, Log& log) {
    behaviour_ = behaviour;
    log_ = &log;
}

void BehaviourItem::run(const QString& operation) {
    // A false result from Run is taken as an unknown operation.
    if (!behaviour_ || !behaviour_->Run(operation.toStdString())) Report(operation);
}

void BehaviourItem::run(const QString& operation, const QString& argument) {
    if (!behaviour_ || !behaviour_->Run(operation.toStdString(), argument.toStdString())) Report(operation);
}

void BehaviourItem::Report(const QString& operation) {
    // The log arrives with Attach, so a call made earlier is dropped silently. Detach clears the
    // behaviour but keeps the log, so later calls are reported as not running.
    if (!log_) return;
    const QString line = behaviour_ ? class_name_ + " has no operation " + operation + "; ignored"
                                    : class_name_ + " does not run; " + operation + " ignored";
    log_->Error(line.toStdString());
}

}  // namespace seki::qt
