// The host's object model: reference counts, interface queries, identity, weak references,
// class tests, data and code extensions, and callbacks.
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <vector>

#include "KELBaseUnknown.h"
#include "KELIDftDocument.h"
#include "KELMetaClass.h"
#include "KELNotification.h"
#include "KELPointerSet.h"

// ---- test-only interfaces ----

class KELTestIGreeter : public virtual KELBaseUnknown {
  KEL_DECLARE_INTERFACE(KELTestIGreeter, 0x4B454C54, 0x0B01, 0x0001, 0x80, 0, 0, 0, 0, 0, 0, 0x01)
 public:
  virtual int Greet() = 0;
};
KEL_DECLARE_VAR(KELTestIGreeter);
KEL_REGISTER_INTERFACE_FW(KELTestIGreeter, "KELTest");

// Implemented by the test objects but declined on demand.
class KELTestIHidden : public virtual KELBaseUnknown {
  KEL_DECLARE_INTERFACE(KELTestIHidden, 0x4B454C54, 0x0B01, 0x0002, 0x80, 0, 0, 0, 0, 0, 0, 0x02)
 public:
  virtual int Secret() = 0;
};
KEL_REGISTER_INTERFACE_FW(KELTestIHidden, "KELTest");

// Implemented by the test objects but never entered in the dictionary.
class KELTestIUnregistered : public virtual KELBaseUnknown {
  KEL_DECLARE_INTERFACE(KELTestIUnregistered, 0x4B454C54, 0x0B01, 0x0003, 0x80, 0, 0, 0, 0, 0, 0, 0x03)
 public:
  virtual int Nothing() = 0;
};

// Served by a data extension.
class KELTestIMemo : public virtual KELBaseUnknown {
  KEL_DECLARE_INTERFACE(KELTestIMemo, 0x4B454C54, 0x0B01, 0x0004, 0x80, 0, 0, 0, 0, 0, 0, 0x04)
 public:
  virtual int& Value() = 0;
};
KEL_DECLARE_VAR(KELTestIMemo);
KEL_REGISTER_INTERFACE_FW(KELTestIMemo, "KELTest");

// Served by a code extension.
class KELTestITool : public virtual KELBaseUnknown {
  KEL_DECLARE_INTERFACE(KELTestITool, 0x4B454C54, 0x0B01, 0x0005, 0x80, 0, 0, 0, 0, 0, 0, 0x05)
 public:
  virtual int Use() = 0;
};
KEL_DECLARE_VAR(KELTestITool);
KEL_REGISTER_INTERFACE_FW(KELTestITool, "KELTest");

// ---- test-only implementations ----

class KELTestBase : public KELTestIGreeter, public KELTestIHidden, public KELTestIUnregistered {
  KEL_DECLARE_CLASS
 public:
  KELTestBase() { ++live; }
  int Greet() override { return 42; }
  int Secret() override { return 7; }
  int Nothing() override { return 0; }
  void SetDeclinesHidden(bool d) { _declinesHidden = d; }
  static inline int live = 0;

 protected:
  ~KELTestBase() override { --live; }
  bool DeclinesInterface(const KELIID& iid) const override {
    return _declinesHidden && iid == KELTestIHidden::ClassId();
  }

 private:
  bool _declinesHidden = false;
};
KEL_IMPLEMENT_CLASS_FW(KELTestBase, KELBaseUnknown, KELClassKind::Implementation, "KELTest", nullptr);

class KELTestDerived : public KELTestBase {
  KEL_DECLARE_CLASS
};
KEL_IMPLEMENT_CLASS_FW(KELTestDerived, KELTestBase, KELClassKind::Implementation, "KELTest", nullptr);

class KELTestLeaf : public KELTestDerived {
  KEL_DECLARE_CLASS
};
KEL_IMPLEMENT_CLASS_FW(KELTestLeaf, KELTestDerived, KELClassKind::Implementation, "KELTest", nullptr);

// Unrelated to the others: gets none of their extensions.
class KELTestSibling : public KELBaseUnknown {
  KEL_DECLARE_CLASS
};
KEL_IMPLEMENT_CLASS_FW(KELTestSibling, KELBaseUnknown, KELClassKind::Implementation, "KELTest", nullptr);

class KELTestMemoExt : public KELTestIMemo {
  KEL_DECLARE_CLASS
 public:
  KELTestMemoExt() { ++made, ++live; }
  int& Value() override { return _value; }
  static inline int made = 0, live = 0;
  // What the extended object answered when the extension died.
  static inline int greetingAtDeath = 0;

 protected:
  ~KELTestMemoExt() override {
    --live;
    // The extended object is still whole while its extensions die.
    KELTestIGreeter_var greeter(GetImpl());
    greetingAtDeath = greeter ? greeter->Greet() : -1;
  }

 private:
  int _value = 0;
};
KEL_IMPLEMENT_CLASS_FW(KELTestMemoExt, KELBaseUnknown, KELClassKind::DataExtension, "KELTest", "KELTestBase");
static const KELExtensionRegistration kel_extension_KELTestMemoExt(KELTestMemoExt::MetaObject(),
                                                                   &KELMakeExtension<KELTestMemoExt>,
                                                                   {KELTestIMemo::ClassId()});

class KELTestToolExt : public KELTestITool {
  KEL_DECLARE_CLASS
 public:
  KELTestToolExt() { ++live; }
  int Use() override { return 3; }
  static inline int live = 0;

 protected:
  ~KELTestToolExt() override { --live; }
};
KEL_IMPLEMENT_CLASS_FW(KELTestToolExt, KELBaseUnknown, KELClassKind::CodeExtension, "KELTest", "KELTestBase");
static const KELExtensionRegistration kel_extension_KELTestToolExt(KELTestToolExt::MetaObject(),
                                                                   &KELMakeExtension<KELTestToolExt>,
                                                                   {KELTestITool::ClassId()});

class KELTestBaseNotification : public KELNotification {
  KEL_DECLARE_CLASS
};
KEL_IMPLEMENT_CLASS_FW(KELTestBaseNotification, KELNotification, KELClassKind::Implementation, "KELTest", nullptr);

class KELTestDerivedNotification : public KELTestBaseNotification {
  KEL_DECLARE_CLASS
};
KEL_IMPLEMENT_CLASS_FW(KELTestDerivedNotification, KELTestBaseNotification, KELClassKind::Implementation, "KELTest",
                       nullptr);

class KELTestOtherNotification : public KELNotification {
  KEL_DECLARE_CLASS
};
KEL_IMPLEMENT_CLASS_FW(KELTestOtherNotification, KELNotification, KELClassKind::Implementation, "KELTest", nullptr);

// A publisher whose frame has no callback manager (yet).
class KELTestSilentPublisher : public KELEventSubscriber {
  KEL_DECLARE_CLASS
 public:
  KELCallbackManager* GetCallbackManager() override { return nullptr; }
};
KEL_IMPLEMENT_CLASS_FW(KELTestSilentPublisher, KELEventSubscriber, KELClassKind::Implementation, "KELTest", nullptr);

namespace {

template <class T>
KELVar<T> Make() {
  return KELVar<T>::Adopt(new T());
}

class ObjectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    KELTestMemoExt::made = 0;
    KELTestMemoExt::greetingAtDeath = 0;
  }
  void TearDown() override {
    // Every test must give back what it made.
    EXPECT_EQ(KELTestBase::live, 0);
    EXPECT_EQ(KELTestMemoExt::live, 0);
    EXPECT_EQ(KELTestToolExt::live, 0);
  }
};

// ---- reference counting ----

TEST_F(ObjectTest, HandlesBalanceTheirReferences) {
  KELBaseUnknown* raw = new KELTestDerived();
  EXPECT_EQ(raw->GetRefCount(), 1u);
  {
    KELBaseUnknown_var a(raw);  // same class: AddRef, no query
    EXPECT_EQ(raw->GetRefCount(), 2u);
    KELTestIGreeter_var g(raw);  // another interface: one query, one reference
    EXPECT_EQ(raw->GetRefCount(), 3u);
    KELTestIGreeter_var copy = g;
    EXPECT_EQ(raw->GetRefCount(), 4u);
    KELTestIGreeter_var moved = std::move(copy);
    EXPECT_EQ(raw->GetRefCount(), 4u);
    EXPECT_FALSE(copy);
    moved = g;  // assignment releases what it held
    EXPECT_EQ(raw->GetRefCount(), 4u);
    KELTestIGreeter_var& alias = moved;
    moved = alias;  // self-assignment keeps the reference
    EXPECT_EQ(raw->GetRefCount(), 4u);
    moved = nullptr;
    EXPECT_EQ(raw->GetRefCount(), 3u);
    KELBaseUnknown_var fromOther(g);  // converting copy
    EXPECT_EQ(raw->GetRefCount(), 4u);
    KELBaseUnknown* detached = fromOther.Detach();
    EXPECT_FALSE(fromOther);
    EXPECT_EQ(raw->GetRefCount(), 4u);
    auto adopted = KELBaseUnknown_var::Adopt(detached);  // takes over the detached reference
    EXPECT_EQ(raw->GetRefCount(), 4u);
  }
  EXPECT_EQ(raw->GetRefCount(), 1u);
  EXPECT_EQ(KELTestBase::live, 1);
  EXPECT_EQ(raw->Release(), 0u);
  EXPECT_EQ(KELTestBase::live, 0);
}

TEST_F(ObjectTest, FailedHandleQueryHoldsNothing) {
  auto obj = Make<KELTestBase>();
  KELBaseUnknown* root = obj.get();  // forces the query: the static type is not the interface
  KELVar<KELTestIUnregistered> none(root);
  EXPECT_FALSE(none);
  KELVar<KELIDrawing> other(root);
  EXPECT_FALSE(other);
  KELTestIGreeter_var fromNull(static_cast<KELBaseUnknown*>(nullptr));
  EXPECT_FALSE(fromNull);
  EXPECT_EQ(obj->GetRefCount(), 1u);
}

// ---- interface queries ----

TEST_F(ObjectTest, QueryInterfaceHitsMissesAndDeclines) {
  using Release = void (*)(void*);
  struct Case {
    const char* what;
    KELIID iid;
    bool declineHidden;
    HRESULT hr;
    Release release;  // how to give back what a hit hands out
  };
  const Case cases[] = {
      {"own interface", KELTestIGreeter::ClassId(), false, S_OK,
       [](void* p) { static_cast<KELTestIGreeter*>(p)->Release(); }},
      {"root interface", KELBaseUnknown::ClassId(), true, S_OK,
       [](void* p) { static_cast<KELBaseUnknown*>(p)->Release(); }},
      {"implemented, not declined", KELTestIHidden::ClassId(), false, S_OK,
       [](void* p) { static_cast<KELTestIHidden*>(p)->Release(); }},
      {"implemented but declined", KELTestIHidden::ClassId(), true, E_NOINTERFACE, nullptr},
      {"implemented, not in the dictionary", KELTestIUnregistered::ClassId(), false, E_NOINTERFACE, nullptr},
      {"in the dictionary, not implemented", KELIDrawing::ClassId(), false, E_NOINTERFACE, nullptr},
      {"data extension", KELTestIMemo::ClassId(), true, S_OK,
       [](void* p) { static_cast<KELTestIMemo*>(p)->Release(); }},
      {"code extension", KELTestITool::ClassId(), true, S_OK,
       [](void* p) { static_cast<KELTestITool*>(p)->Release(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    KELVar<KELTestBase> obj = Make<KELTestBase>();
    obj->SetDeclinesHidden(c.declineHidden);
    int sentinel = 0;
    void* out = &sentinel;
    EXPECT_EQ(obj->QueryInterface(c.iid, &out), c.hr);
    if (SUCCEEDED(c.hr)) {
      EXPECT_NE(out, nullptr);
      if (!out) continue;
      // One reference handed out, on the object (an extension forwards or holds one).
      EXPECT_EQ(obj->GetRefCount(), 2u);
      c.release(out);
    } else {
      EXPECT_EQ(out, nullptr);
    }
    EXPECT_EQ(obj->GetRefCount(), 1u);
  }
}

TEST_F(ObjectTest, QueryInterfaceWithoutOutputIsRefused) {
  auto obj = Make<KELTestBase>();
  EXPECT_EQ(obj->QueryInterface(KELTestIGreeter::ClassId(), nullptr), E_INVALIDARG);
  EXPECT_EQ(obj->GetRefCount(), 1u);
}

TEST_F(ObjectTest, InterfacePointersCallTheRightObject) {
  auto obj = Make<KELTestBase>();
  KELTestIGreeter_var g(obj.get());
  KELVar<KELTestIHidden> h(obj.get());
  ASSERT_TRUE(g && h);
  EXPECT_EQ(g->Greet(), 42);
  EXPECT_EQ(h->Secret(), 7);
}

// ---- identity ----

TEST_F(ObjectTest, IdentityIsTheImplementationObject) {
  auto obj = Make<KELTestDerived>();
  KELTestIGreeter_var g(obj.get());
  KELVar<KELTestIHidden> h(obj.get());
  KELTestIMemo_var memo(obj.get());
  KELTestITool_var tool(obj.get());
  ASSERT_TRUE(g && h && memo && tool);
  KELBaseUnknown* expected = obj.get();
  struct Case {
    const char* what;
    KELBaseUnknown* through;
  };
  const Case cases[] = {{"object", obj.get()},
                        {"interface", g.get()},
                        {"second interface", h.get()},
                        {"data extension", memo.get()},
                        {"code extension", tool.get()}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    unsigned long before = obj->GetRefCount();
    KELBaseUnknown* id = KELGetIdentity(c.through);
    EXPECT_EQ(id, expected);
    EXPECT_EQ(obj->GetRefCount(), before + 1);
    if (id) id->Release();
  }
  EXPECT_EQ(KELGetIdentity(nullptr), nullptr);
}

// ---- weak references ----

TEST_F(ObjectTest, WeakReferencesStopResolvingAfterDeath) {
  KELBaseUnknown* raw = new KELTestBase();
  KELBaseUnknown_WR weak(raw);
  KELBaseUnknown_WR copy = weak;
  KELTestIMemo_var memo(raw);
  KELBaseUnknown_WR viaExtension(memo.get());
  EXPECT_EQ(weak.Get(), raw);
  EXPECT_TRUE(copy.IsAlive());
  // A weak reference made from an extension is one of its object.
  EXPECT_EQ(viaExtension.Get(), raw);
  EXPECT_TRUE(viaExtension == weak);
  EXPECT_EQ(raw->GetRefCount(), 2u);  // weak references hold nothing

  memo = nullptr;
  raw->Release();
  EXPECT_EQ(weak.Get(), nullptr);
  EXPECT_FALSE(copy.IsAlive());
  EXPECT_FALSE(viaExtension.IsAlive());
  // Made later from another object, at maybe the same address: not equal, resolves to the new one.
  KELBaseUnknown* other = new KELTestBase();
  KELBaseUnknown_WR fresh(other);
  EXPECT_FALSE(fresh == weak);
  EXPECT_EQ(weak.Get(), nullptr);
  other->Release();
  EXPECT_EQ(KELBaseUnknown_WR().Get(), nullptr);
}

// ---- class tests ----

TEST_F(ObjectTest, IsAKindOfFollowsTheBases) {
  auto base = Make<KELTestBase>();
  auto leaf = Make<KELTestLeaf>();
  auto sibling = Make<KELTestSibling>();
  struct Case {
    KELBaseUnknown* object;
    const char* className;
    int expected;
  };
  const Case cases[] = {
      {leaf.get(), "KELTestLeaf", 1},    {leaf.get(), "KELTestDerived", 1},    {leaf.get(), "KELTestBase", 1},
      {leaf.get(), "KELBaseUnknown", 1}, {leaf.get(), "KELTestSibling", 0},    {leaf.get(), "KELTestLea", 0},
      {leaf.get(), nullptr, 0},          {base.get(), "KELTestDerived", 0},    {base.get(), "KELTestBase", 1},
      {sibling.get(), "KELTestBase", 0}, {sibling.get(), "KELBaseUnknown", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.object->IsA()) + " / " + (c.className ? c.className : "(null)"));
    EXPECT_EQ(c.object->IsAKindOf(c.className), c.expected);
  }
  EXPECT_STREQ(leaf->IsA(), "KELTestLeaf");
  const KELMetaClass* meta = KELMetaClass::Find("KELTestLeaf");
  ASSERT_NE(meta, nullptr);
  ASSERT_NE(meta->Base(), nullptr);
  EXPECT_STREQ(meta->Base()->Name(), "KELTestDerived");
  EXPECT_EQ(meta->Base()->Base(), &KELTestBase::MetaObject());
}

// ---- data extensions ----

TEST_F(ObjectTest, DataExtensionIsMadeOnFirstQueryOncePerObject) {
  auto a = Make<KELTestLeaf>();  // found through the bases of the extended class
  auto b = Make<KELTestBase>();
  EXPECT_EQ(KELTestMemoExt::made, 0);

  KELTestIMemo_var first(a.get());
  KELTestIMemo_var second(a.get());
  KELTestIMemo_var viaInterface(KELTestIGreeter_var(a.get()).get());
  ASSERT_TRUE(first && second && viaInterface);
  EXPECT_EQ(first.get(), second.get());
  EXPECT_EQ(first.get(), viaInterface.get());
  EXPECT_EQ(KELTestMemoExt::made, 1);
  first->Value() = 5;
  EXPECT_EQ(second->Value(), 5);

  KELTestIMemo_var ofB(b.get());
  ASSERT_TRUE(ofB);
  EXPECT_NE(ofB.get(), first.get());
  EXPECT_EQ(ofB->Value(), 0);
  EXPECT_EQ(KELTestMemoExt::made, 2);
  EXPECT_EQ(KELTestMemoExt::live, 2);

  auto sibling = Make<KELTestSibling>();
  EXPECT_FALSE(KELTestIMemo_var(sibling.get()));
  EXPECT_EQ(KELTestMemoExt::made, 2);
}

TEST_F(ObjectTest, DataExtensionSharesTheObjectsLifeAndCount) {
  KELBaseUnknown* raw = new KELTestBase();
  KELTestIMemo* memo = KELQuery<KELTestIMemo>(raw);
  ASSERT_NE(memo, nullptr);
  EXPECT_EQ(memo->GetImpl(), raw);
  EXPECT_EQ(raw->GetImpl(), raw);
  // The extension's count is the object's.
  EXPECT_EQ(raw->GetRefCount(), 2u);
  EXPECT_EQ(memo->GetRefCount(), 2u);
  memo->AddRef();
  EXPECT_EQ(raw->GetRefCount(), 3u);
  memo->Release();
  // The extension answers its object's interfaces, and the object answers the extension's.
  KELTestIGreeter_var greeter(memo);
  ASSERT_TRUE(greeter);
  EXPECT_EQ(greeter.get(), KELTestIGreeter_var(raw).get());
  greeter = nullptr;

  memo->Release();  // gives back the object's reference
  EXPECT_EQ(raw->GetRefCount(), 1u);
  EXPECT_EQ(KELTestMemoExt::live, 1);  // the extension stays with its object
  raw->Release();
  EXPECT_EQ(KELTestMemoExt::live, 0);
  EXPECT_EQ(KELTestBase::live, 0);
  EXPECT_EQ(KELTestMemoExt::greetingAtDeath, 42);
}

// ---- code extensions ----

TEST_F(ObjectTest, CodeExtensionIsNewPerQueryAndHoldsItsObject) {
  KELBaseUnknown* raw = new KELTestDerived();
  KELTestITool* first = KELQuery<KELTestITool>(raw);
  KELTestITool* second = KELQuery<KELTestITool>(raw);
  ASSERT_TRUE(first && second);
  EXPECT_NE(first, second);
  EXPECT_EQ(KELTestToolExt::live, 2);
  EXPECT_EQ(first->GetImpl(), raw);
  EXPECT_EQ(raw->GetRefCount(), 3u);
  EXPECT_EQ(first->Use(), 3);

  // The extension's own interface query counts on the extension, not on the object.
  KELTestITool_var again(first);
  EXPECT_EQ(again.get(), first);
  EXPECT_EQ(raw->GetRefCount(), 3u);
  again = nullptr;

  raw->Release();  // the caller's own reference
  EXPECT_EQ(KELTestBase::live, 1);
  first->Release();
  EXPECT_EQ(KELTestToolExt::live, 1);
  EXPECT_EQ(KELTestBase::live, 1);
  second->Release();
  EXPECT_EQ(KELTestToolExt::live, 0);
  EXPECT_EQ(KELTestBase::live, 0);
}

// ---- callbacks ----

class CallbackTest : public ObjectTest {
 protected:
  void SetUp() override {
    ObjectTest::SetUp();
    publisher = Make<KELEventSubscriber>();
    for (auto& s : subscribers) s = Make<KELEventSubscriber>();
  }
  KELCallback Record(KELEventSubscriber* s, const char* cls, const std::string& tag) {
    return s->AddCallback(publisher.get(), cls, [this, tag](const KELCallbackEvent&) { log.push_back(tag); });
  }
  KELCallbackManager* Manager() { return publisher->GetCallbackManager(); }

  KELVar<KELEventSubscriber> publisher;
  KELVar<KELEventSubscriber> subscribers[3];
  std::vector<std::string> log;
};

TEST_F(CallbackTest, DispatchCallsInRegistrationOrderWithTheEvent) {
  Record(subscribers[2].get(), "KELTestBaseNotification", "c");
  Record(subscribers[0].get(), "KELTestBaseNotification", "a");
  int data = 0;
  KELCallbackEvent seen{};
  KELCallback id = subscribers[1]->AddCallback(
      publisher.get(), "KELTestBaseNotification",
      [&](const KELCallbackEvent& e) {
        seen = e;
        log.push_back("b");
      },
      &data);
  ASSERT_NE(id, 0u);
  Record(subscribers[0].get(), "KELTestBaseNotification", "a2");

  KELTestBaseNotification n;
  EXPECT_EQ(publisher->DispatchCallbacks(&n), 4);
  EXPECT_EQ(log, (std::vector<std::string>{"c", "a", "b", "a2"}));
  EXPECT_EQ(seen.manager, Manager());
  EXPECT_EQ(seen.sender, publisher.get());
  EXPECT_EQ(seen.notification, &n);
  EXPECT_EQ(seen.data, &data);
  EXPECT_EQ(seen.callback, id);
}

TEST_F(CallbackTest, NotificationClassesMatchThroughTheirBases) {
  struct Case {
    const char* registered;
    KELNotification* dispatched;
    bool called;
  };
  KELTestBaseNotification base;
  KELTestDerivedNotification derived;
  KELTestOtherNotification other;
  const Case cases[] = {
      {"KELTestBaseNotification", &base, true},
      {"KELTestBaseNotification", &derived, true},
      {"KELTestDerivedNotification", &base, false},
      {"KELTestDerivedNotification", &derived, true},
      {"KELNotification", &other, true},
      {"KELTestBaseNotification", &other, false},
      {"KELTestBaseNotificatio", &base, false},
      {"KELBaseUnknown", &derived, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.registered) + " <- " + c.dispatched->IsA());
    log.clear();
    KELCallback id = Record(subscribers[0].get(), c.registered, "x");
    EXPECT_EQ(publisher->DispatchCallbacks(c.dispatched), c.called ? 1 : 0);
    EXPECT_EQ(log.size(), c.called ? 1u : 0u);
    EXPECT_EQ(Manager()->RemoveCallback(id), 1);
  }
}

TEST_F(CallbackTest, CallbackRemovingItselfRunsOnceAndSparesTheOthers) {
  Record(subscribers[0].get(), "KELNotification", "before");
  KELCallback self = 0;
  self = subscribers[1]->AddCallback(publisher.get(), "KELNotification", [&](const KELCallbackEvent& e) {
    log.push_back("self");
    EXPECT_EQ(e.callback, self);
    EXPECT_EQ(e.manager->RemoveCallback(e.callback), 1);
  });
  Record(subscribers[2].get(), "KELNotification", "after");

  KELTestBaseNotification n;
  EXPECT_EQ(publisher->DispatchCallbacks(&n), 3);
  EXPECT_EQ(publisher->DispatchCallbacks(&n), 2);
  EXPECT_EQ(log, (std::vector<std::string>{"before", "self", "after", "before", "after"}));
}

TEST_F(CallbackTest, CallbackRemovedOrAddedDuringDispatchWaitsForTheNextOne) {
  KELCallback victim = 0;
  subscribers[0]->AddCallback(publisher.get(), "KELNotification", [&](const KELCallbackEvent& e) {
    log.push_back("remover");
    e.manager->RemoveCallback(victim);
    if (log.size() == 1) Record(subscribers[2].get(), "KELNotification", "late");
  });
  victim = Record(subscribers[1].get(), "KELNotification", "victim");

  KELTestBaseNotification n;
  EXPECT_EQ(publisher->DispatchCallbacks(&n), 1);
  EXPECT_EQ(log, (std::vector<std::string>{"remover"}));
  EXPECT_EQ(publisher->DispatchCallbacks(&n), 2);
  EXPECT_EQ(log, (std::vector<std::string>{"remover", "remover", "late"}));
}

TEST_F(CallbackTest, RemoveCallbacksOnTakesOnlyThatSubscribersClass) {
  Record(subscribers[0].get(), "KELTestBaseNotification", "a-base");
  Record(subscribers[0].get(), "KELTestOtherNotification", "a-other");
  Record(subscribers[1].get(), "KELTestBaseNotification", "b-base");
  EXPECT_EQ(subscribers[0]->RemoveCallbacksOn(publisher.get(), "KELTestBaseNotification"), 1);
  EXPECT_EQ(Manager()->CountCallbacks(), 2);
  EXPECT_EQ(Manager()->CountCallbacks("KELTestBaseNotification"), 1);
  EXPECT_EQ(subscribers[0]->RemoveCallbacksOn(publisher.get(), nullptr), 1);
  EXPECT_EQ(Manager()->CountCallbacks(), 1);
  EXPECT_EQ(subscribers[2]->RemoveCallbacksOn(publisher.get(), nullptr), 0);
}

TEST_F(CallbackTest, DestroyedSubscriberLeavesEveryPublisher) {
  auto second = Make<KELEventSubscriber>();
  Record(subscribers[0].get(), "KELNotification", "gone-1");
  subscribers[0]->AddCallback(second.get(), "KELNotification",
                              [&](const KELCallbackEvent&) { log.push_back("gone-2"); });
  Record(subscribers[1].get(), "KELNotification", "stays");
  KELBaseUnknown_WR weak(subscribers[0].get());
  subscribers[0] = nullptr;
  ASSERT_FALSE(weak.IsAlive());

  EXPECT_EQ(Manager()->CountCallbacks(), 1);
  EXPECT_EQ(second->GetCallbackManager()->CountCallbacks(), 0);
  KELTestBaseNotification n;
  EXPECT_EQ(publisher->DispatchCallbacks(&n), 1);
  EXPECT_EQ(second->DispatchCallbacks(&n), 0);
  EXPECT_EQ(log, (std::vector<std::string>{"stays"}));
}

TEST_F(CallbackTest, SubscriberDestroyedByAnEarlierCallbackIsNotCalled) {
  subscribers[0]->AddCallback(publisher.get(), "KELNotification", [&](const KELCallbackEvent&) {
    log.push_back("killer");
    subscribers[1] = nullptr;
  });
  Record(subscribers[1].get(), "KELNotification", "victim");
  Record(subscribers[2].get(), "KELNotification", "other");
  KELTestBaseNotification n;
  EXPECT_EQ(publisher->DispatchCallbacks(&n), 2);
  EXPECT_EQ(log, (std::vector<std::string>{"killer", "other"}));
}

TEST_F(CallbackTest, PublisherDestroyedBeforeItsSubscribers) {
  Record(subscribers[0].get(), "KELNotification", "a");
  Record(subscribers[1].get(), "KELNotification", "b");
  publisher = nullptr;
  // The subscribers leave a manager that is gone: nothing to touch.
  subscribers[0] = nullptr;
  // The survivor can still subscribe elsewhere.
  auto next = Make<KELEventSubscriber>();
  subscribers[1]->AddCallback(next.get(), "KELNotification", [&](const KELCallbackEvent&) { log.push_back("b2"); });
  KELTestBaseNotification n;
  EXPECT_EQ(next->DispatchCallbacks(&n), 1);
  subscribers[1] = nullptr;
  EXPECT_EQ(next->DispatchCallbacks(&n), 0);
  EXPECT_EQ(log, (std::vector<std::string>{"b2"}));
}

TEST_F(CallbackTest, PublisherDestroyedDuringItsOwnDispatch) {
  subscribers[0]->AddCallback(publisher.get(), "KELNotification", [&](const KELCallbackEvent&) {
    log.push_back("closer");
    publisher = nullptr;
  });
  Record(subscribers[1].get(), "KELNotification", "next");
  KELBaseUnknown_WR weak(publisher.get());
  KELEventSubscriber* raw = publisher.get();
  KELTestBaseNotification n;
  // The manager outlives its publisher until the dispatch is over.
  EXPECT_EQ(raw->DispatchCallbacks(&n), 2);
  EXPECT_FALSE(weak.IsAlive());
  EXPECT_EQ(log, (std::vector<std::string>{"closer", "next"}));
}

TEST_F(CallbackTest, PublisherWithoutManagerRefusesSubscriptions) {
  auto silent = Make<KELTestSilentPublisher>();
  EXPECT_EQ(subscribers[0]->AddCallback(silent.get(), "KELNotification", [](const KELCallbackEvent&) {}), 0u);
  EXPECT_EQ(subscribers[0]->AddCallback(static_cast<KELEventSubscriber*>(nullptr), "KELNotification",
                                        [](const KELCallbackEvent&) {}),
            0u);
  EXPECT_EQ(subscribers[0]->AddCallback(publisher.get(), nullptr, [](const KELCallbackEvent&) {}), 0u);
  EXPECT_EQ(subscribers[0]->AddCallback(publisher.get(), "KELNotification", KELCallbackFunction()), 0u);
  EXPECT_EQ(Manager()->CountCallbacks(), 0);
}

TEST_F(CallbackTest, StandaloneManagerForgetsDestroyedSubscribers) {
  auto manager = std::make_shared<KELCallbackManager>();
  subscribers[0]->AddCallback(manager.get(), "KELNotification", [&](const KELCallbackEvent& e) {
    EXPECT_EQ(e.sender, nullptr);
    log.push_back("a");
  });
  KELTestBaseNotification n;
  EXPECT_EQ(manager->DispatchCallbacks(&n, nullptr), 1);
  subscribers[0] = nullptr;
  EXPECT_EQ(manager->CountCallbacks(), 0);
  EXPECT_EQ(manager->DispatchCallbacks(&n, nullptr), 0);
  EXPECT_EQ(manager->DispatchCallbacks(nullptr, nullptr), 0);
  EXPECT_EQ(log, (std::vector<std::string>{"a"}));
}

}  // namespace

// An object that is no drafting element answers a set as its queries do, declined interfaces and
// extensions included, and keeps its count.
TEST_F(ObjectTest, OfferedInterfacesOfAnyObjectAnswerAsItsQueries) {
  const KELInterfaceSet set{KELTestIGreeter::ClassId(), KELTestIHidden::ClassId(), KELTestIUnregistered::ClassId(),
                            KELTestIMemo::ClassId(),    KELTestITool::ClassId(),   KELIDrawing::ClassId()};
  auto* leaf = new KELTestLeaf();
  EXPECT_EQ(leaf->OfferedInterfaces(set), 0b11011ull);
  leaf->SetDeclinesHidden(true);
  EXPECT_EQ(leaf->OfferedInterfaces(set), 0b11001ull);
  auto* sibling = new KELTestSibling();
  EXPECT_EQ(sibling->OfferedInterfaces(set), 0u);
  EXPECT_EQ(leaf->GetRefCount(), 1u);
  EXPECT_EQ(KELTestToolExt::live, 0);
  sibling->Release();
  leaf->Release();
}

// The growing pointer set keeps every key findable while others are erased around it (erasing
// shifts the keys of a probe run back).
TEST(PointerSet, KeysStayFoundWhileOthersAreErased) {
  std::vector<int> storage(5000);
  KELPointerSet set;
  for (int& i : storage) EXPECT_TRUE(set.Insert(&i));
  EXPECT_FALSE(set.Insert(&storage[7]));
  EXPECT_EQ(set.Size(), storage.size());
  for (std::size_t i = 0; i < storage.size(); i += 3) EXPECT_TRUE(set.Erase(&storage[i]));
  EXPECT_FALSE(set.Erase(&storage[0]));
  for (std::size_t i = 0; i < storage.size(); ++i) EXPECT_EQ(set.Contains(&storage[i]), i % 3 != 0) << i;
  for (std::size_t i = 0; i < storage.size(); i += 3) EXPECT_TRUE(set.Insert(&storage[i]));
  for (int& i : storage) EXPECT_TRUE(set.Contains(&i));
  set.Clear();
  EXPECT_FALSE(set.Contains(&storage[1]));
  EXPECT_EQ(set.Bytes(), 0u) << "an emptied table gives its room back";
  // A table reserved to a size that is no power of two (its keys' homes wrap around its end).
  for (std::size_t n : {1u, 3u, 100u, 3001u}) {
    KELPointerSet reserved;
    reserved.Reserve(n);
    for (std::size_t i = 0; i < n; ++i) EXPECT_TRUE(reserved.Insert(&storage[i]));
    for (std::size_t i = 0; i < n; i += 2) EXPECT_TRUE(reserved.Erase(&storage[i]));
    for (std::size_t i = 0; i < storage.size(); ++i)
      EXPECT_EQ(reserved.Contains(&storage[i]), i < n && i % 2 == 1) << n << " " << i;
    reserved.Reserve(n + 1);  // grows past the reserve: everything still found
    for (std::size_t i = n; i < n + 700; ++i) EXPECT_TRUE(reserved.Insert(&storage[i]));
    EXPECT_EQ(reserved.Size(), n / 2 + 700);
  }
}

// A table kept nearly full while keys come and go answers as a plain set does.
TEST(PointerSet, ANearlyFullTableAnswersAsASetDoes) {
  std::vector<int> storage(150);
  KELPointerSet set;
  set.Reserve(100);
  std::set<const void*> reference;
  std::mt19937 random(7);
  for (int step = 0; step < 20000; ++step) {
    const void* key = &storage[random() % storage.size()];
    if (reference.size() < 100 && random() % 2) {
      EXPECT_EQ(set.Insert(key), reference.insert(key).second) << step;
    } else {
      EXPECT_EQ(set.Erase(key), reference.erase(key) == 1) << step;
    }
    ASSERT_EQ(set.Size(), reference.size()) << step;
    if (step % 97 != 0) continue;
    for (const int& k : storage) ASSERT_EQ(set.Contains(&k), reference.count(&k) == 1) << step;
  }
}
