// What the objects of a work list answer to one list-valued read (the frames or the symbols a
// text supports, the style types an object takes): the distinct answers, each with how many
// objects gave it and in the order of the first object that gave it. Kept up from what the list
// tells of its changes while the model does not change, so that a selection change reads only
// the objects that came and went instead of every selected object. When many objects leave and
// the first object of every answer stays, nothing is read: the answers are the same, only their
// counts are no longer known (a later change that takes a first object reads everything again).
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "KELCollections.h"
#include "KELDrwWorkList.h"
#include "KELString.h"

class KELBaseUnknown;

class KELDrwAnswerTally {
 public:
  using Answer = KELListValKELUnicodeString;
  // One object's answer; false when the object gives none (it is left out of the tally).
  using Read = std::function<bool(KELBaseUnknown* object, Answer& answer)>;
  struct Entry {
    Answer answer;
    int objects;            // how many gave it (at least one when the counts are not known)
    KELBaseUnknown* first;  // the first object of the list that gave it (no reference)
  };

  // Brings the tally up to the list: from the change since the version counted last, otherwise
  // by reading every object.
  void Update(const KELDrwWorkList& list, const Read& read);
  const std::vector<Entry>& Entries() const { return _entries; }
  // The next update reads every object again.
  void Forget() { _version = 0; }

 private:
  // Takes the answer over when it is a new one; leaves it as it is otherwise.
  void Count(KELBaseUnknown* object, Answer& answer);
  // False when the answer was not counted, or when its first object leaves while others stay
  // (where the answer comes in the list is then not known).
  bool Uncount(KELBaseUnknown* object, const Answer& answer);
  // True when no answer's first object is among those removed.
  bool FirstsStay(const KELDrwObjectList& removed) const;

  std::vector<Entry> _entries;
  std::uint64_t _version = 0;  // of the list counted (0: none)
  std::uint64_t _changes = 0;  // the model's change count then
  bool _exact = true;          // the entries' counts are known
};
