// The common value of a property over a work list, and its status: the rule every header reads
// its objects with. The first object that answers with a value gives the reference; reading
// stops at the first object whose value differs (mixed); otherwise the answers, counted under
// the property's policy, decide the status.
#pragma once
#include "KELBaseUnknown.h"
#include "KELCollections.h"
#include "KELDrwAnswerCount.h"
#include "KELDrwWorkList.h"
#include "KELTypes.h"
#include "KELUndo.h"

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

namespace KELDrwCommonValueDetail {
// The loop of both forms below over objects (a range of void*), of a list of size objects; alike,
// when given, tells whether every object gave one answer and one value.
template <class Interface, class T, class Objects, class Read, class Same>
long ReadAll(const Objects& objects, int size, const T& start, T& reference, Read& read, Same& same,
             const KELDrwReadRule& rule, bool* alike) {
  KELDrwAnswerCount count(rule.policy);
  const bool fresh = rule.without == KELDrwWithoutInterface::Fails;
  bool referenced = false, answered = false, oneAnswer = true;
  HRESULT first = S_OK;
  reference = start;
  T running = start;
  for (void* object : objects) {
    if (fresh) running = start;
    KELVar<Interface> itf(static_cast<KELBaseUnknown*>(object));
    HRESULT answer;
    if (itf) {
      answer = read(itf.get(), referenced ? running : reference);
    } else if (fresh) {
      answer = E_FAIL;
      if (!referenced) reference = start;
    } else {
      // Skipped, yet the status counts it among the list's size: the list no longer answers alike.
      oneAnswer = false;
      continue;
    }
    count.Count(answer);
    if (answered && answer != first) oneAnswer = false;
    if (!answered) first = answer;
    answered = true;
    if (rule.failed == KELDrwFailedRead::Skipped && FAILED(answer)) {
      if (!referenced) reference = start;
      continue;
    }
    if (!referenced) {
      referenced = true;
      continue;
    }
    if (!same(running, reference)) {
      if (alike) *alike = false;
      return KELStatusMixed;
    }
  }
  if (alike) *alike = answered && oneAnswer;
  return count.Status(size);
}
}  // namespace KELDrwCommonValueDetail

// read(itf, value) answers the getter's result for one object offering Interface; same(a, b)
// tells equal values. reference comes back as the value to show (start when no object answered
// with a value).
template <class Interface, class T, class Read, class Same>
long KELDrwCommonValue(const KELRawCollPV& list, const T& start, T& reference, Read read, Same same,
                       KELDrwReadRule rule = {}) {
  return KELDrwCommonValueDetail::ReadAll<Interface>(list, list.Size(), start, reference, read, same, rule, nullptr);
}

// The same read for a header that shows nothing but the value and the status: when its last read
// found every object answering alike and the list has at most lost objects since, with the model
// unchanged, the status is the one shown and the first object alone is read for the value.
// Otherwise every object is read, and alike keeps what was found.
template <class Interface, class T, class Read, class Same>
long KELDrwCommonValue(const KELDrwWorkList& list, KELDrwAlikeRead& alike, const T& start, T& reference, Read read,
                       Same same, KELDrwReadRule rule = {}) {
  const std::uint64_t changes = KELUndoStack::Get().GetChangeCount();
  if (list.StillAlike(alike, changes)) {
    void* const first[] = {list[1]};
    KELDrwCommonValueDetail::ReadAll<Interface>(first, 1, start, reference, read, same, rule, nullptr);
    alike.version = list.Version();
    return alike.status;
  }
  bool uniform = false;
  const long status = KELDrwCommonValueDetail::ReadAll<Interface>(list.Objects(), list.Size(), start, reference, read,
                                                                  same, rule, &uniform);
  alike.Forget();
  if (uniform && list.Version()) alike = KELDrwAlikeRead{list.Version(), changes, status};
  return status;
}
