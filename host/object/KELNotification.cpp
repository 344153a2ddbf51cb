/*
 * Carries notifications from publishers to subscribers. AddCallback files a function in the
 * publisher's manager under a class name; a dispatch collects the ids of the matching entries and
 * then calls them one by one. Managers hold plain pointers to subscribers, while subscribers hold
 * weak references to managers, so it is the subscriber's destructor that takes its entries out. No
 * mutex guards the entries or the id counter, so adding, removing and dispatching belong on one
 * thread.
 */
#include "KELNotification.h"

#include <algorithm>

KEL_IMPLEMENT_HOST_CLASS(KELNotification, KELBaseUnknown);
KEL_IMPLEMENT_HOST_CLASS(KELEventSubscriber, KELBaseUnknown);

KELNotification::KELNotification(int) {}
KELNotification::~KELNotification() = default;

namespace {
// One counter serves all managers, so an id passed to the wrong manager's RemoveCallback matches
// nothing. The increment comes first: the first id is 1, and 0 stays free for "no callback".
KELCallback NextCallbackId() {
  static KELCallback next = 0;
  return ++next;
}
// Notification classes match through their bases; a class unknown to the meta-class system
// matches by its exact name.
bool Matches(const KELNotification* notification, const std::string& wanted) {
  return notification->IsAKindOf(wanted.c_str()) != 0;
}
}  // namespace

KELCallbackManager::KELCallbackManager() = default;
KELCallbackManager::~KELCallbackManager() = default;

KELCallback KELCallbackManager::AddCallback(KELEventSubscriber* subscriber, const char* notificationClass,
                                            KELCallbackFunction fn, KELSubscriberData data) {
  if (!notificationClass || !fn) return 0;
  KELCallback id = NextCallbackId();
  entries_.push_back(Entry{id, subscriber, notificationClass, std::move(fn), data});
  // Track stores weak_from_this, so the manager must be owned by a shared_ptr for the subscriber
  // to find it again. An entry with a null subscriber is not tracked and stays until it is removed
  // explicitly or the manager goes.
  if (subscriber) subscriber->Track(this);
  return id;
}

int KELCallbackManager::RemoveCallback(KELCallback callback) {
  auto n = std::erase_if(entries_, [&](const Entry& e) { return e.id == callback; });
  return static_cast<int>(n);
}

int KELCallbackManager::RemoveCallbacksOn(const char* notificationClass, KELEventSubscriber* subscriber) {
  // The class name is compared exactly, not through the bases as in a dispatch: naming a derived
  // class leaves a callback registered for its base in place.
  auto n = std::erase_if(entries_, [&](const Entry& e) {
    return e.subscriber == subscriber && (!notificationClass || e.notificationClass == notificationClass);
  });
  return static_cast<int>(n);
}

int KELCallbackManager::DispatchCallbacks(KELNotification* notification, KELBaseUnknown* sender) {
  if (!notification) return 0;
  // Keep this manager alive through callbacks that destroy its publisher.
  std::shared_ptr<KELCallbackManager> self = weak_from_this().lock();
  // Ids are collected instead of iterators because a callback may add or remove entries, which can
  // move the vector's contents. With ids 1, 2, 3 where the first callback removes 2, the dispatch
  // calls 1 and 3 and answers 2.
  std::vector<KELCallback> ids;
  for (const Entry& e : entries_)
    if (Matches(notification, e.notificationClass)) ids.push_back(e.id);
  int called = 0;
  for (KELCallback id : ids) {
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.id == id; });
    if (it == entries_.end()) continue;  // removed by an earlier callback
    KELCallbackFunction fn = it->fn;      // the entry may go away while it runs
    KELCallbackEvent event{this, sender, notification, it->data, id};
    fn(event);
    ++called;
  }
  return called;
}

// Counts by exact name, so an entry for a base class is not counted here although a dispatch of
// the derived class would call it.
int KELCallbackManager::CountCallbacks(const char* notificationClass) const {
  return static_cast<int>(std::count_if(entries_.begin(), entries_.end(), [&](const Entry& e) {
    return !notificationClass || e.notificationClass == notificationClass;
  }));
}

KELEventSubscriber::KELEventSubscriber() = default;

// Managers that are already gone fail to lock and are skipped.
KELEventSubscriber::~KELEventSubscriber() {
  for (auto& weak : subscribedTo_)
    if (auto manager = weak.lock()) manager->RemoveCallbacksOn(nullptr, this);
}

KELCallbackManager* KELEventSubscriber::GetCallbackManager() {
  if (!manager_) manager_ = std::make_shared<KELCallbackManager>();
  return manager_.get();
}

void KELEventSubscriber::Track(KELCallbackManager* manager) {
  // Each live manager is listed once, however many callbacks are registered with it.
  for (auto& weak : subscribedTo_)
    if (weak.lock().get() == manager) return;
  // Dropping expired references here keeps the list from growing as publishers come and go.
  std::erase_if(subscribedTo_, [](const std::weak_ptr<KELCallbackManager>& w) { return w.expired(); });
  subscribedTo_.push_back(manager->weak_from_this());
}

KELCallback KELEventSubscriber::AddCallback(KELEventSubscriber* publisher, const char* notificationClass,
                                            KELCallbackFunction fn, KELSubscriberData data) {
  if (!publisher) return 0;
  // A publisher may have no manager (a frame without one): nothing to subscribe to.
  KELCallbackManager* manager = publisher->GetCallbackManager();
  return manager ? manager->AddCallback(this, notificationClass, std::move(fn), data) : 0;
}

KELCallback KELEventSubscriber::AddCallback(KELCallbackManager* manager, const char* notificationClass,
                                            KELCallbackFunction fn, KELSubscriberData data) {
  if (!manager) return 0;
  return manager->AddCallback(this, notificationClass, std::move(fn), data);
}

int KELEventSubscriber::RemoveCallbacksOn(KELEventSubscriber* publisher, const char* notificationClass) {
  if (!publisher || !publisher->manager_) return 0;
  return publisher->manager_->RemoveCallbacksOn(notificationClass, this);
}

int KELEventSubscriber::RemoveCallbacksOn(KELCallbackManager* manager, const char* notificationClass) {
  return manager ? manager->RemoveCallbacksOn(notificationClass, this) : 0;
}

int KELEventSubscriber::DispatchCallbacks(KELNotification* notification) {
  if (!manager_) return 0;
  return manager_->DispatchCallbacks(notification, this);
}
