// Fault injection for the reference model: makes an element answer read-only, mixed or failing
// (as a whole or for one attribute), decline interfaces it offers, fail its refreshes or report
// itself null, and counts its refreshes; makes a standard decline interfaces. For the suites, the
// benchmarks and the session runner; the production model knows only the hooks this attaches.
//
//     KELDrwFaults(element).SetAnswer(KELDrwAnswer::ReadOnly);
//     KELDrwStandardFaults(standard).Withdraw(KELDrwStdOffersStyleManager);
#pragma once
#include <map>
#include <string>

#include "KELDrwModel.h"
#include "KELDrwStandard.h"

// How an element answers its getters and setters.
enum class KELDrwAnswer {
  Normal,    // getters 0, setters succeed
  ReadOnly,  // getters 0x40201, setters refused with E_ACCESSDENIED
  Mixed,     // getters 0x40202 (the element's parts disagree), setters succeed
  Fail,      // getters and setters E_FAIL
};

// A handle on an element's faults: the first one attaches the hook, later ones find it. The
// element must outlive the handle.
class KELDrwFaults {
 public:
  explicit KELDrwFaults(KELDrwElement* element);

  KELDrwFaults& SetAnswer(KELDrwAnswer answer);
  // An answer for one attribute only ("Bold", "Justification", ...), overriding the element's.
  KELDrwFaults& SetAttributeAnswer(const std::string& attribute, KELDrwAnswer answer);
  // The element declines these interfaces until it offers them again (KELDrwElement::Offer).
  KELDrwFaults& Withdraw(unsigned interfaces);
  KELDrwFaults& SetRefreshFails(bool fails);
  KELDrwFaults& SetReportsNull(bool isNull);
  // The refreshes that happened since the hook was attached.
  int GetRefreshCount() const;

  class Hook;

 private:
  Hook* _hook;
};

class KELDrwFaults::Hook : public KELDrwElementHook {
 public:
  HRESULT ReadStatus(const char* attribute) const override;
  HRESULT WriteStatus(const char* attribute) const override;
  unsigned Withdrawn() const override { return _withdrawn; }
  void Offered(unsigned interfaces) override { _withdrawn &= ~interfaces; }
  HRESULT Refresh() override;
  bool ReportsNull() const override { return _reportsNull; }

 private:
  friend class KELDrwFaults;
  KELDrwAnswer _answer = KELDrwAnswer::Normal;
  std::map<std::string, KELDrwAnswer, std::less<>> _attributeAnswers;
  unsigned _withdrawn = 0;
  bool _refreshFails = false;
  bool _reportsNull = false;
  int _refreshCount = 0;
};

// A handle on a standard's faults, as KELDrwFaults for an element.
class KELDrwStandardFaults {
 public:
  explicit KELDrwStandardFaults(KELDrwStandard* standard);
  // The standard declines these interfaces (KELDrwStdInterfaceBit), until they are offered again.
  KELDrwStandardFaults& Withdraw(unsigned interfaces);
  KELDrwStandardFaults& Offer(unsigned interfaces);

  class Hook;

 private:
  Hook* _hook;
};

class KELDrwStandardFaults::Hook : public KELDrwStandardHook {
 public:
  unsigned Withdrawn() const override { return _withdrawn; }

 private:
  friend class KELDrwStandardFaults;
  unsigned _withdrawn = 0;
};
