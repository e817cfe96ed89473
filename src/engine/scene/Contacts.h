// How colliders, 2D and 3D, tell the game what they touch. A component listens to a collider, usually
// the one on its own node:  node().Get<Collider>().AddListener(*this);
#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace engine {

// Called after a physics step, and for an end also when one of the two colliders is switched off or
// destroyed. A listener may do anything, to either node.
class ContactListener {
 public:
  virtual void OnContactStart(Node& /*other*/) {}
  virtual void OnContactEnd(Node& /*other*/) {}
  // 3D only: one of the two colliders is a trigger.
  virtual void OnTriggerStart(Node& /*other*/) {}
  virtual void OnTriggerEnd(Node& /*other*/) {}

 protected:
  ~ContactListener() = default;
};

class ContactReporter : public Component {
 public:
  // It listens, enabled or not, for as long as it lives. Adding it again changes nothing.
  void AddListener(ContactListener& listener);

 protected:
  // A pooled object that is given back and lent again must not hear of its last life's hits.
  void DropPendingStarts() { stay_.Renew(); }

 private:
  friend class ContactQueue;

  std::vector<Ref<ContactListener>> listeners_;
  Life stay_;
};

enum class ContactEvent { Start, End, TriggerStart, TriggerEnd };

// Holds the events of a physics world until it is safe to call the game. The world owns it, and
// delivers it before the frame's destruction.
class ContactQueue {
 public:
  void Post(ContactEvent event, ContactReporter& first, ContactReporter& second);
  // In the order posted. Called from within a listener, it leaves them to the delivery under way.
  void Deliver();

 private:
  struct Report {
    ContactEvent event;
    ContactReporter* receiver;
    Node* other;
    Lifetime stay;
  };

  static void Tell(const Report& report, ContactListener& listener);

  std::vector<Report> reports_;
  bool isDelivering_ = false;
};

}  // namespace engine
