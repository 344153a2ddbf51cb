// The common value of a property over a work list, and its status: the rule every header reads
// its objects with. The first object that answers with a value gives the reference; reading
// stops at the first object whose value differs (mixed); otherwise the answers, counted under
// the property's policy, decide the status.
#pragma once
#include "KELBaseUnknown.h"
#include "KELCollections.h"
#include "KELDrwAnswerCount.h"
#include "KELTypes.h"

// How an object that does not offer the header's interface is read.
enum class KELDrwWithoutInterface {
  // It is not counted and leaves the running value as it was.
  Skipped,
  // It does not answer: its value is the start value and it counts as failed; every object is
  // read into a fresh start value.
  Fails,
};

// What the value of an object whose getter failed counts for.
enum class KELDrwFailedRead {
  // It is compared like any other (the start value, or what the getter left).
  Compared,
  // It is no value: the failure is counted, the comparison goes on without it, so that the
  // result does not depend on where the failing object stands in the selection.
  Skipped,
};

struct KELDrwReadRule {
  KELDrwAnswerPolicy policy = KELDrwAnswerPolicy::Text;
  KELDrwWithoutInterface without = KELDrwWithoutInterface::Skipped;
  KELDrwFailedRead failed = KELDrwFailedRead::Compared;
};

// read(itf, value) answers the getter's result for one object offering Interface; same(a, b)
// tells equal values. reference comes back as the value to show (start when no object answered
// with a value).
template <class Interface, class T, class Read, class Same>
long KELDrwCommonValue(const KELRawCollPV& list, const T& start, T& reference, Read read, Same same,
                       KELDrwReadRule rule = {}) {
  KELDrwAnswerCount count(rule.policy);
  const bool fresh = rule.without == KELDrwWithoutInterface::Fails;
  bool referenced = false;
  reference = start;
  T running = start;
  for (void* object : list) {
    if (fresh) running = start;
    KELVar<Interface> itf(static_cast<KELBaseUnknown*>(object));
    HRESULT answer;
    if (itf) {
      answer = read(itf.get(), referenced ? running : reference);
    } else if (fresh) {
      answer = E_FAIL;
      if (!referenced) reference = start;
    } else {
      continue;
    }
    count.Count(answer);
    if (rule.failed == KELDrwFailedRead::Skipped && FAILED(answer)) {
      if (!referenced) reference = start;
      continue;
    }
    if (!referenced) {
      referenced = true;
      continue;
    }
    if (!same(running, reference)) return KELStatusMixed;
  }
  return count.Status(list.Size());
}
