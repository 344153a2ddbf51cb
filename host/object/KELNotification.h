// Notifications and callbacks: a publisher owns a callback manager; subscribers register a
// function for a notification class; a dispatch calls, in registration order, every callback
// whose notification class is the notification's class or one of its bases.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "KELBaseUnknown.h"

class KELNotification : public KELBaseUnknown {
  KEL_DECLARE_CLASS
 public:
  // The argument is the host's auto-delete flag; stack notifications pass 0.
  explicit KELNotification(int autoDelete = 0);
  ~KELNotification() override;
};

using KELCallback = unsigned long;  // 0: no callback
using KELSubscriberData = void*;
class KELEventSubscriber;
class KELCallbackManager;

// What a callback receives.
struct KELCallbackEvent {
  KELCallbackManager* manager;
  KELBaseUnknown* sender;  // the publisher named by the dispatch (may be null)
  KELNotification* notification;
  KELSubscriberData data;
  KELCallback callback;
};
using KELCallbackFunction = std::function<void(const KELCallbackEvent&)>;

class KELCallbackManager : public std::enable_shared_from_this<KELCallbackManager> {
 public:
  KELCallbackManager();
  ~KELCallbackManager();

  KELCallback AddCallback(KELEventSubscriber* subscriber, const char* notificationClass, KELCallbackFunction fn,
                          KELSubscriberData data = nullptr);
  // Removes one callback; answers 1 when it existed.
  int RemoveCallback(KELCallback callback);
  // Removes every callback of the subscriber for that notification class (every class when null).
  int RemoveCallbacksOn(const char* notificationClass, KELEventSubscriber* subscriber);
  // Calls the matching callbacks; answers how many were called. Callbacks removed during the
  // dispatch are not called; callbacks added during it wait for the next one.
  int DispatchCallbacks(KELNotification* notification, KELBaseUnknown* sender);
  int CountCallbacks(const char* notificationClass = nullptr) const;

 private:
  struct Entry {
    KELCallback id;
    KELEventSubscriber* subscriber;
    std::string notificationClass;
    KELCallbackFunction fn;
    KELSubscriberData data;
  };
  std::vector<Entry> _entries;
};

// An object that can subscribe to notifications and publish its own.
class KELEventSubscriber : public virtual KELBaseUnknown {
  KEL_DECLARE_CLASS
 public:
  KELEventSubscriber();
  ~KELEventSubscriber() override;

  // This object's callback manager as a publisher, made on first use.
  virtual KELCallbackManager* GetCallbackManager();
  // Subscribes this object to a publisher or to a callback manager.
  KELCallback AddCallback(KELEventSubscriber* publisher, const char* notificationClass, KELCallbackFunction fn,
                          KELSubscriberData data = nullptr);
  KELCallback AddCallback(KELCallbackManager* manager, const char* notificationClass, KELCallbackFunction fn,
                          KELSubscriberData data = nullptr);
  int RemoveCallbacksOn(KELEventSubscriber* publisher, const char* notificationClass);
  int RemoveCallbacksOn(KELCallbackManager* manager, const char* notificationClass);
  // Publishes a notification to this object's subscribers.
  int DispatchCallbacks(KELNotification* notification);

 private:
  friend class KELCallbackManager;
  std::shared_ptr<KELCallbackManager> _manager;
  // Managers this object subscribed to, so that its callbacks die with it.
  std::vector<std::weak_ptr<KELCallbackManager>> _subscribedTo;
  void Track(KELCallbackManager* manager);
};
