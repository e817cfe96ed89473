// A clip player that chooses its own clips: the game sets parameters, and transitions lead from
// state to state by them. A template sets it up; it starts in the first state each time it is enabled.
//
//   animator.AddState("Stand", stand).AddState("Sprint", sprint)
//       .AddTransition({.from = "Stand", .to = "Sprint", .parameter = "Run", .equals = 2})
//       .AddTransition({.to = "Stand", .parameter = "Halt"});
#pragma once

#include <map>
#include <optional>

#include "engine/animation/ClipPlayer.h"

namespace engine {

// The id of a parameter, made from its name.
class ParameterId {
 public:
  constexpr ParameterId(const char* name) {
    constexpr std::uint64_t kPrime = 0x100000001b3;
    for (; *name; ++name) hash_ = (hash_ ^ static_cast<unsigned char>(*name)) * kPrime;
  }

  friend auto operator<=>(const ParameterId&, const ParameterId&) = default;

 private:
  std::uint64_t hash_ = 0xcbf29ce484222325;
};

class Animator : public ClipPlayer {
 public:
  struct Transition {
    std::string from;  // empty for any state
    std::string to;
    ParameterId parameter;
    std::optional<int> equals;  // without a value the parameter is a trigger
    float fadeSeconds = 0.15f;
  };

  // Throws DuplicateKeyError.
  Animator& AddState(const std::string& name, SharedClip clip);
  // Each frame the first transition that holds is taken. Throws KeyNotFoundError for an unknown state.
  Animator& AddTransition(Transition transition);

  // 0 until it is set.
  int Integer(ParameterId parameter) const;
  void SetInteger(ParameterId parameter, int value) { values_[parameter] = value; }
  // Stays set until a transition uses it.
  void SetTrigger(ParameterId parameter) { SetInteger(parameter, 1); }

  const std::string& State() const { return state_; }

  void OnEnable() override;
  void OnFrame() override;

 private:
  bool Holds(const Transition& transition) const;
  void Enter(const std::string& state, float fadeSeconds);

  std::map<std::string, SharedClip> clips_;
  std::vector<Transition> transitions_;
  std::map<ParameterId, int> values_;
  std::string firstState_, state_;
};

}  // namespace engine
