// What the objects of a work list answer to one read (the frames or the symbols a text supports,
// the style types an object takes, the style it was given): the distinct answers, each with how many
// objects gave it and in the order of the first object that gave it. Kept up from what the list
// tells of its changes while the model does not change, so that a selection change reads only
// the objects that came and went instead of every selected object. When many objects leave,
// nothing of them is read: the answers whose first object stays are the same, only their counts
// are no longer known. An answer whose first object left is looked for again from the start of
// the list, up to the next object that gives it.
#pragma once
#include <algorithm>
#include <cstdint>
#include <functional>
#include <iterator>
#include <utility>
#include <vector>

#include "KELCollections.h"
#include "KELDrwWorkList.h"
#include "KELString.h"
#include "KELUndo.h"

class KELBaseUnknown;

template <class AnswerType>
class KELDrwTallyOf {
 public:
  using Answer = AnswerType;
  // One object's answer; false when the object gives none (it is left out of the tally).
  using Read = std::function<bool(KELBaseUnknown* object, Answer& answer)>;
  struct Entry {
    Answer answer;
    int objects;            // how many gave it (at least one when the counts are not known)
    KELBaseUnknown* first;  // the first object of the list that gave it (no reference)
  };

  // How a read fills the answer: appending to an empty one, or replacing whatever it holds (a
  // getter that assigns its whole answer, which then reuses the room of the strings read before).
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

template <class AnswerType>
void KELDrwTallyOf<AnswerType>::Update(const KELDrwWorkList& list, const Read& read, Fill fill) {
  const std::uint64_t version = list.Version();
  const std::uint64_t changes = KELUndoStack::Get().GetChangeCount();
  if (version && version == _version && changes == _changes) return;
  _fill = fill;
  // The objects answer what they answered while the model has not changed.
  const KELDrwListChange* change = _version && changes == _changes ? list.ChangeSince(_version) : nullptr;
  bool counted = change != nullptr;
  Answer& answer = _read;
  auto readInto = [&](void* object) { return ReadInto(object, read); };
  std::vector<bool> moved;  // per entry: its first object left
  if (change && !change->removed.IsEmpty()) {
    const std::size_t removed = static_cast<std::size_t>(change->removed.Size());
    const std::size_t left = static_cast<std::size_t>(list.Size());
    moved = FirstsAmong(change->removed);
    if (_exact && KELDrwListChange::Short(removed, left + removed)) {
      // A few left: each is read and uncounted, so that an answer no object gives any more goes.
      for (void* gone : change->removed) {
        if (readInto(gone) && !Uncount(answer, moved)) {
          counted = false;  // an answer that was never counted: read everything again
          break;
        }
      }
    } else {
      // Many left: how many give each answer is no longer known. An answer whose first object
      // stays keeps its place whatever those that left answered.
      _exact = false;
    }
  }
  if (counted) {
    for (void* added : change->added)
      if (readInto(added)) Count(static_cast<KELBaseUnknown*>(added), answer);
    moved.resize(_entries.size(), false);
    if (std::find(moved.begin(), moved.end(), true) != moved.end()) FindFirstsAgain(list, moved, read);
  }
  if (!counted) {
    _entries.clear();
    _exact = true;
    for (void* object : list)
      if (readInto(object)) Count(static_cast<KELBaseUnknown*>(object), answer);
  }
  _version = version;
  _changes = changes;
}

template <class AnswerType>
bool KELDrwTallyOf<AnswerType>::ReadInto(void* object, const Read& read) {
  if (_fill == Fill::Appends) {
    if constexpr (requires { _read.RemoveAll(); }) _read.RemoveAll();
    else _read = Answer{};
  }
  return read(static_cast<KELBaseUnknown*>(object), _read);
}

template <class AnswerType>
void KELDrwTallyOf<AnswerType>::FindFirstsAgain(const KELDrwWorkList& list, std::vector<bool>& moved,
                                                const Read& read) {
  // An answer whose first object left comes at the next object that gives it, if any: the list is
  // read from its start until each is found (to its end only for an answer that is gone).
  constexpr std::size_t kNotMet = static_cast<std::size_t>(-1);
  std::vector<std::size_t> at(_entries.size(), kNotMet);  // where each first object stands
  std::size_t missing = static_cast<std::size_t>(std::count(moved.begin(), moved.end(), true));
  std::size_t position = 0;
  for (void* object : list) {
    if (missing == 0) break;
    if (ReadInto(object, read))
      for (std::size_t e = _entries.size(); e-- > 0;) {
        if (!(_entries[e].answer == _read)) continue;
        if (moved[e]) {
          _entries[e].first = static_cast<KELBaseUnknown*>(object);
          moved[e] = false;
          --missing;
          at[e] = position;
        } else if (at[e] == kNotMet && _entries[e].first == object) {
          at[e] = position;
        }
        break;
      }
    ++position;
  }
  // The answers met come in the order of their first objects, before those whose first object
  // stands further on (in the order they had); answers not met are gone.
  std::vector<std::size_t> order;
  for (std::size_t e = 0; e < _entries.size(); ++e)
    if (!moved[e]) order.push_back(e);
  std::stable_sort(order.begin(), order.end(), [&at](std::size_t a, std::size_t b) { return at[a] < at[b]; });
  std::vector<Entry> entries;
  entries.reserve(order.size());
  for (std::size_t e : order) entries.push_back(std::move(_entries[e]));
  _entries.swap(entries);
}

template <class AnswerType>
std::vector<bool> KELDrwTallyOf<AnswerType>::FirstsAmong(const KELDrwObjectList& removed) const {
  std::vector<std::pair<const void*, std::size_t>> firsts;
  firsts.reserve(_entries.size());
  for (std::size_t e = 0; e < _entries.size(); ++e) firsts.emplace_back(_entries[e].first, e);
  std::sort(firsts.begin(), firsts.end());
  std::vector<bool> among(_entries.size(), false);
  for (void* gone : removed) {
    auto it = std::lower_bound(firsts.begin(), firsts.end(), std::pair<const void*, std::size_t>(gone, 0));
    for (; it != firsts.end() && it->first == gone; ++it) among[it->second] = true;
  }
  return among;
}

template <class AnswerType>
void KELDrwTallyOf<AnswerType>::Count(KELBaseUnknown* object, Answer& answer) {
  // The answer met last first: neighbours mostly answer alike.
  for (auto it = _entries.rbegin(); it != _entries.rend(); ++it)
    if (it->answer == answer) {
      ++it->objects;
      return;
    }
  _entries.push_back(Entry{std::move(answer), 1, object});
}

template <class AnswerType>
bool KELDrwTallyOf<AnswerType>::Uncount(const Answer& answer, std::vector<bool>& moved) {
  for (std::size_t e = _entries.size(); e-- > 0;) {
    if (!(_entries[e].answer == answer)) continue;
    if (--_entries[e].objects == 0) {
      _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(e));
      moved.erase(moved.begin() + static_cast<std::ptrdiff_t>(e));
    }
    return true;
  }
  return false;
}

// The lists of strings the text and style headers tally; made once, in the library.
extern template class KELDrwTallyOf<KELListValKELUnicodeString>;
using KELDrwAnswerTally = KELDrwTallyOf<KELListValKELUnicodeString>;
