#include "KELDrwAnswerTally.h"

#include <algorithm>
#include <iterator>

#include "KELUndo.h"

void KELDrwAnswerTally::Update(const KELDrwWorkList& list, const Read& read) {
  const std::uint64_t version = list.Version();
  const std::uint64_t changes = KELUndoStack::Get().GetChangeCount();
  if (version && version == _version && changes == _changes) return;
  // The objects answer what they answered while the model has not changed.
  const KELDrwListChange* change = _version && changes == _changes ? list.ChangeSince(_version) : nullptr;
  bool counted = change != nullptr;
  // One answer read into again and again: an answer like one already counted leaves its room to
  // the next read (the lists are long, and most objects answer alike).
  Answer answer;
  auto readInto = [&](void* object) {
    answer.RemoveAll();
    return read(static_cast<KELBaseUnknown*>(object), answer);
  };
  if (change && !change->removed.IsEmpty()) {
    const std::size_t removed = static_cast<std::size_t>(change->removed.Size());
    const std::size_t left = static_cast<std::size_t>(list.Size());
    if (FirstsStay(change->removed) && (!_exact || !KELDrwListChange::Short(removed, left + removed))) {
      // Every answer keeps the first object that gave it, and so its place: the answers are the
      // same whatever those that left answered. Only how many give each is no longer known.
      _exact = false;
    } else if (_exact && removed <= left) {
      for (void* gone : change->removed) {
        if (readInto(gone) && !Uncount(static_cast<KELBaseUnknown*>(gone), answer)) {
          counted = false;
          break;
        }
      }
    } else {
      counted = false;  // reading what is left costs less, or the counts are not known
    }
  }
  if (counted)
    for (void* added : change->added)
      if (readInto(added)) Count(static_cast<KELBaseUnknown*>(added), answer);
  if (!counted) {
    _entries.clear();
    _exact = true;
    for (void* object : list)
      if (readInto(object)) Count(static_cast<KELBaseUnknown*>(object), answer);
  }
  _version = version;
  _changes = changes;
}

bool KELDrwAnswerTally::FirstsStay(const KELDrwObjectList& removed) const {
  std::vector<const void*> firsts;
  firsts.reserve(_entries.size());
  for (const Entry& e : _entries) firsts.push_back(e.first);
  std::sort(firsts.begin(), firsts.end());
  for (void* gone : removed)
    if (std::binary_search(firsts.begin(), firsts.end(), gone)) return false;
  return true;
}

void KELDrwAnswerTally::Count(KELBaseUnknown* object, Answer& answer) {
  // The answer met last first: neighbours mostly answer alike.
  for (auto it = _entries.rbegin(); it != _entries.rend(); ++it)
    if (it->answer == answer) {
      ++it->objects;
      return;
    }
  _entries.push_back(Entry{std::move(answer), 1, object});
}

bool KELDrwAnswerTally::Uncount(KELBaseUnknown* object, const Answer& answer) {
  for (auto it = _entries.rbegin(); it != _entries.rend(); ++it) {
    if (!(it->answer == answer)) continue;
    if (--it->objects == 0) {
      _entries.erase(std::next(it).base());
      return true;
    }
    return it->first != object;
  }
  return false;
}
