/*
 * Takes a component through injection, creation, and the switching on and off that follows its own
 * flag and its node's activity. MatchNodeActivity compares what should be with isRunning_ and
 * calls a hook only on a change, so calling it again does no harm.
 */
#include "engine/scene/Component.h"

#include <fmt/format.h>

#include "engine/runtime/Runtime.h"

namespace engine {

void Component::SetEnabled(bool isEnabled) {
  isEnabled_ = isEnabled;
  MatchNodeActivity();
}

void Component::Destroy() { TheRuntime().tree().doomedComponents_.emplace_back(this); }

std::string Component::Describe() const {
  return node_ ? fmt::format("{} ({})", node_->Describe(), Object::Describe()) : Object::Describe();
}

void Component::FillInjections() {
  for (Injection* field = injections_; field; field = field->next_) {
    // node_ must be set by now. An optional field that nothing binds is left as it was.
    if (const Container::Binding* binding = node_->FindBinding(field->type_, field->id_)) {
      field->instance_ = binding->instance;
      field->lifetime_ = binding->lifetime;
    } else if (field->isRequired_) {
      throw KeyNotFoundError(fmt::format("{} needs {}{}, which nothing binds", Describe(),
                                         TypeName(*field->type_.pointerType),
                                         *field->id_ ? " " + KeyText(field->id_) : ""));
    }
  }
}

void Component::CreateIfActive() {
  if (isCreated_ || !node_->IsActiveInHierarchy()) return;
  isCreated_ = true;
  if (watchesNode_) node_->watchers_.push_back(this);
  Call(&Component::OnCreate);
}

void Component::MatchNodeActivity() {
  const bool shouldRun = isCreated_ && isEnabled_ && !isEnding_ && node_->IsActiveInHierarchy();
  if (shouldRun == isRunning_) return;
  // Set before the hook, so that an OnEnable that disables its own component comes back here,
  // finds it running and gets its OnDisable.
  isRunning_ = shouldRun;
  if (shouldRun) {
    TheRuntime().tree().Enlist(*this);
    Call(&Component::OnEnable);
  } else {
    TheRuntime().tree().Delist(*this);
    Call(&Component::OnDisable);
  }
}

void Component::Call(Hook hook) {
  Guarded(*this, [&] { (this->*hook)(); });
}

}  // namespace engine
