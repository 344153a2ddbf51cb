// What the objects of a work list answer to one list-valued read (the frames or the symbols a
// text supports, the style types an object takes): the distinct answers, each with how many
// objects gave it and in the order of the first object that gave it. Kept up from what the list
// tells of its changes while the model does not change, so that a selection change reads only
// the objects that came and went instead of every selected object. When many objects leave,
// nothing of them is read: the answers whose first object stays are the same, only their counts
// are no longer known. An answer whose first object left is looked for again from the start of
// the list, up to the next object that gives it.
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

  // How a read fills the answer: appending to an empty one, or replacing whatever it holds (a
  // getter that assigns its whole list, which then reuses the room of the strings read before).
  enum class Fill { Appends, Replaces };
  // Brings the tally up to the list: from the change since the version counted last, otherwise
  // by reading every object.
  void Update(const KELDrwWorkList& list, const Read& read, Fill fill = Fill::Appends);
  const std::vector<Entry>& Entries() const { return _entries; }
  // The next update reads every object again.
  void Forget() { _version = 0; }

 private:
  // Takes the answer over when it is a new one; leaves it as it is otherwise.
  void Count(KELBaseUnknown* object, Answer& answer);
  // Counts one object fewer for the answer, and drops it when none gives it any more (moved,
  // one flag per entry, follows); false when the answer was not counted.
  bool Uncount(const Answer& answer, std::vector<bool>& moved);
  // For each entry, whether its first object is among those removed.
  std::vector<bool> FirstsAmong(const KELDrwObjectList& removed) const;
  // Finds again the first object of each moved entry (moved ends with the entries that are gone),
  // and puts the entries back in the order of their first objects.
  void FindFirstsAgain(const KELDrwWorkList& list, std::vector<bool>& moved, const Read& read);
  // Reads the object's answer into _read.
  bool ReadInto(void* object, const Read& read);

  std::vector<Entry> _entries;
  // One answer read into again and again: an answer like one already counted leaves its room to
  // the next read (the lists are long, and most objects answer alike).
  Answer _read;
  Fill _fill = Fill::Appends;  // of the update under way
  std::uint64_t _version = 0;  // of the list counted (0: none)
  std::uint64_t _changes = 0;  // the model's change count then
  bool _exact = true;          // the entries' counts are known
};
