/*
 * Runs a clip player as a state machine: states are added before the transitions that name them,
 * and each frame the first transition that holds restarts the player with its target's clip.
 */
#include "engine/animation/Animator.h"

namespace engine {

Animator& Animator::AddState(const std::string& name, SharedClip clip) {
  AddUnique(clips_, name, std::move(clip));
  if (clips_.size() > 1) return *this;
  firstState_ = name;
  // OnEnable has nothing to enter while there are no clips, so a first state added to a running
  // animator is entered here.
  if (IsRunning()) Enter(name, 0);
  return *this;
}

Animator& Animator::AddTransition(Transition transition) {
  if (!transition.from.empty()) Lookup(clips_, transition.from);
  Lookup(clips_, transition.to);
  transitions_.push_back(std::move(transition));
  return *this;
}

int Animator::Integer(ParameterId parameter) const {
  const auto found = values_.find(parameter);
  return found == values_.end() ? 0 : found->second;
}

void Animator::OnEnable() {
  ClipPlayer::OnEnable();
  if (!clips_.empty()) Enter(firstState_, 0);
}

void Animator::OnFrame() {
  const auto taken = std::ranges::find_if(transitions_, [this](const auto& each) { return Holds(each); });
  if (taken == transitions_.end()) return;
  // A trigger is used up here; otherwise one that leads from any state would hold again in the
  // next frame.
  if (!taken->equals) SetInteger(taken->parameter, 0);
  Enter(taken->to, taken->fadeSeconds);
}

bool Animator::Holds(const Transition& transition) const {
  if (!transition.from.empty() && transition.from != state_) return false;
  const int value = Integer(transition.parameter);
  // With equals, the target must differ from the present state, or a parameter left at 2 would
  // restart its clip every frame. A trigger may re-enter the state it is in.
  return transition.equals ? value == *transition.equals && transition.to != state_ : value != 0;
}

void Animator::Enter(const std::string& state, float fadeSeconds) {
  state_ = state;
  Restart(Lookup(clips_, state), fadeSeconds);
}

}  // namespace engine
