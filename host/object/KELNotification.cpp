/*
 * Delivers notifications to subscribed functions and ends a subscription when its subscriber dies.
 * Subscribing stores an entry in a manager, which has the subscriber, if there is one, note that
 * manager; a dispatch then picks entries by the notification's class and calls them in turn.
 * Managers hold subscribers as plain pointers while subscribers hold managers weakly, so a dying
 * subscriber must clear its entries from the managers still alive.
 */
#include "KELNotification.h"

#include <algorithm>

KEL_IMPLEMENT_HOST_CLASS(KELNotification, KELBaseUnknown);
KEL_IMPLEMENT_HOST_CLASS(KELEventSubscriber, KELBaseUnknown);

KELNotification::KELNotification(int) {}
KELNotification::~KELNotification() = default;

namespace {
// Counting starts at 1, which leaves 0 to mean no callback. The counter is shared by all managers,
// so an id given by one does not match an entry of another.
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
  _entries.push_back(Entry{id, subscriber, notificationClass, std::move(fn), data});
  // Without this the subscriber's destructor would not find the manager, and the entry would
  // outlive it. An entry with a null subscriber stays until it is removed or the manager goes.
  if (subscriber) subscriber->Track(this);
  return id;
}

int KELCallbackManager::RemoveCallback(KELCallback callback) {
  auto n = std::erase_if(_entries, [&](const Entry& e) { return e.id == callback; });
  return static_cast<int>(n);
}

// Names are compared exactly here, unlike in a dispatch: removing a base class name leaves
// subscriptions to its derived classes in place.
int KELCallbackManager::RemoveCallbacksOn(const char* notificationClass, KELEventSubscriber* subscriber) {
  auto n = std::erase_if(_entries, [&](const Entry& e) {
    return e.subscriber == subscriber && (!notificationClass || e.notificationClass == notificationClass);
  });
  return static_cast<int>(n);
}

// Works in two passes, first collecting ids, then calling. With matching entries 1, 2 and 3, if
// callback 1 removes 2 and adds 4, then 1 and 3 run and the answer is 2.
int KELCallbackManager::DispatchCallbacks(KELNotification* notification, KELBaseUnknown* sender) {
  if (!notification) return 0;
  // Keep this manager alive through callbacks that destroy its publisher.
  std::shared_ptr<KELCallbackManager> self = weak_from_this().lock();
  std::vector<KELCallback> ids;
  for (const Entry& e : _entries)
    if (Matches(notification, e.notificationClass)) ids.push_back(e.id);
  int called = 0;
  for (KELCallback id : ids) {
    // Searched afresh for each id, because a callback that adds or removes entries can invalidate
    // iterators into the vector.
    auto it = std::find_if(_entries.begin(), _entries.end(), [&](const Entry& e) { return e.id == id; });
    if (it == _entries.end()) continue;  // removed by an earlier callback
    KELCallbackFunction fn = it->fn;     // the entry may go away while it runs
    KELCallbackEvent event{this, sender, notification, it->data, id};
    fn(event);
    ++called;
  }
  return called;
}

int KELCallbackManager::CountCallbacks(const char* notificationClass) const {
  return static_cast<int>(std::count_if(_entries.begin(), _entries.end(), [&](const Entry& e) {
    return !notificationClass || e.notificationClass == notificationClass;
  }));
}

KELEventSubscriber::KELEventSubscriber() = default;

// A manager that is already gone fails to lock and is skipped. The null class name drops this
// subscriber's entries for every notification class.
KELEventSubscriber::~KELEventSubscriber() {
  for (auto& weak : _subscribedTo)
    if (auto manager = weak.lock()) manager->RemoveCallbacksOn(nullptr, this);
}

KELCallbackManager* KELEventSubscriber::GetCallbackManager() {
  // Owned by a shared_ptr from the start, since Track and DispatchCallbacks rely on
  // weak_from_this.
  if (!_manager) _manager = std::make_shared<KELCallbackManager>();
  return _manager.get();
}

// Notes each living manager once, however many callbacks are added to it. Expired entries are
// swept out only when a new manager is added, which keeps the list from growing with dead ones.
void KELEventSubscriber::Track(KELCallbackManager* manager) {
  for (auto& weak : _subscribedTo)
    if (weak.lock().get() == manager) return;
  std::erase_if(_subscribedTo, [](const std::weak_ptr<KELCallbackManager>& w) { return w.expired(); });
  _subscribedTo.push_back(manager->weak_from_this());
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
  // Reads _manager directly, as GetCallbackManager would make a manager just to find nothing in
  // it.
  if (!publisher || !publisher->_manager) return 0;
  return publisher->_manager->RemoveCallbacksOn(notificationClass, this);
}

int KELEventSubscriber::RemoveCallbacksOn(KELCallbackManager* manager, const char* notificationClass) {
  return manager ? manager->RemoveCallbacksOn(notificationClass, this) : 0;
}

int KELEventSubscriber::DispatchCallbacks(KELNotification* notification) {
  // The manager is made on first use, so without one there is nobody to call.
  if (!_manager) return 0;
  return _manager->DispatchCallbacks(notification, this);
}
