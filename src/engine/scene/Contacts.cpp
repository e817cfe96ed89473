/*
 * Queues contact events and hands them to listeners later, apart from the code that posts them.
 * Post makes a report for each of the two colliders that has listeners, naming the other's node;
 * Deliver works through the reports in order and then empties the queue.
 */
#include "engine/scene/Contacts.h"

#include "engine/base/Log.h"

namespace engine {

void ContactReporter::AddListener(ContactListener& listener) {
  const Ref<ContactListener> added(listener);
  if (std::ranges::find(listeners_, added) == listeners_.end()) listeners_.push_back(added);
}

void ContactQueue::Post(ContactEvent event, ContactReporter& first, ContactReporter& second) {
  if (!first.listeners_.empty()) reports_.push_back({event, &first, &second.node(), first.stay_.Watch()});
  if (!second.listeners_.empty()) reports_.push_back({event, &second, &first.node(), second.stay_.Watch()});
}

void ContactQueue::Deliver() {
  if (std::exchange(isDelivering_, true)) return;
  // By index: listeners make both lists grow.
  for (std::size_t next = 0; next < reports_.size(); ++next) {
    // A copy, because a listener may cause another Post, which can move the reports in memory.
    const Report report = reports_[next];
    const auto& listeners = report.receiver->listeners_;
    for (std::size_t i = 0; i < listeners.size(); ++i) {
      if (ContactListener* listener = listeners[i].Get()) {
        Guarded(*report.receiver, [&] { Tell(report, *listener); });
      }
    }
  }
  reports_.clear();
  isDelivering_ = false;
}

void ContactQueue::Tell(const Report& report, ContactListener& listener) {
  switch (report.event) {
    case ContactEvent::Start:
      // A start is dropped if the receiver's stay was renewed after the post; an end is told
      // regardless.
      if (report.stay) listener.OnContactStart(*report.other);
      break;
    case ContactEvent::TriggerStart:
      if (report.stay) listener.OnTriggerStart(*report.other);
      break;
    case ContactEvent::End: listener.OnContactEnd(*report.other); break;
    case ContactEvent::TriggerEnd: listener.OnTriggerEnd(*report.other); break;
  }
}

}  // namespace engine
