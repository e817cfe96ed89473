// Writes down what the collider on its node reports: "+Wall" and "-Wall" for a contact's start and
// end, "(Zone" and ")Zone" for a trigger's.
#pragma once

#include "engine/scene/Contacts.h"

namespace engine {

class ContactLog : public Component, public ContactListener {
 public:
  std::function<void(Node&)> onStart = [](Node&) {};

  std::string Take() { return std::exchange(text_, {}); }

  void OnCreate() override { node().Get<ContactReporter>().AddListener(*this); }
  void OnContactStart(Node& other) override { text_ += '+' + other.name, onStart(other); }
  void OnContactEnd(Node& other) override { text_ += '-' + other.name; }
  void OnTriggerStart(Node& other) override { text_ += '(' + other.name; }
  void OnTriggerEnd(Node& other) override { text_ += ')' + other.name; }

 private:
  std::string text_;
};

}  // namespace engine
