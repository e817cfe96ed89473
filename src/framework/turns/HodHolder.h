// The state machine of one object, such as a cell, a unit or a building. Its states are components
// beside it; one that is missing is added on first use and kept, fields and all, from then on.
#pragma once

#include <vector>

#include "framework/services/AbstractBehaviour.h"

namespace Kernova {

// A State has Init(Subject&), Enter(args...), Exit() and Dispose().
template <class State, class Subject>
class HodHolder : public AbstractBehaviour {
 public:
  // Switching to the current state leaves it and enters it again.
  template <class HodThis, class... Args>
  void SwitchHod(Args... args) {
    State* target = First<HodThis>();
    if (!target) target = &Enlist(node().template Add<HodThis>());
    current_->Exit();
    current_ = target;
    target->Enter(args...);
  }

  template <class T>
  bool IsCurrentHod() const {
    return dynamic_cast<T*>(current_.Get()) != nullptr;
  }

  // The current state is not left.
  void OnDestroy() override {
    for (const Ref<State>& state : states_) state->Dispose();
  }

 protected:
  // Collects the states on and below its node, and enters the one that is an Initial.
  template <class Initial, class... Args>
  void Begin(Subject& subject, Args... args) {
    subject_ = subject;
    states_.clear();
    for (State* state : node().template FindAllBelow<State>()) Enlist(*state);
    current_ = First<Initial>();
    current_->Enter(args...);
  }

  State& Current() const { return *current_; }

 private:
  template <class T>
  State* First() const {
    for (const Ref<State>& state : states_) {
      if (dynamic_cast<T*>(state.Get())) return state.Get();
    }
    return nullptr;
  }

  State& Enlist(State& state) {
    state.Init(*subject_);
    states_.emplace_back(state);
    return state;
  }

  Ref<Subject> subject_;
  std::vector<Ref<State>> states_;
  Ref<State> current_;
};

}  // namespace Kernova
