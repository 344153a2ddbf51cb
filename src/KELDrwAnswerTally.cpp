/*
 * Groups the objects of a work list by the answer each gives: one entry per distinct answer, with
 * an object count and one representative object. Update corrects the entries from the list's
 * change record when it can, and otherwise counts the whole list.
 */
#include "KELDrwAnswerTally.h"

#include <iterator>

#include "KELUndo.h"

void KELDrwAnswerTally::Update(const KELDrwWorkList& list, const Read& read) {
  const std::uint64_t version = list.Version();
  const std::uint64_t changes = KELUndoStack::Get().GetChangeCount();
  // Version 0 means unknown, so such a list never passes for the one counted last.
  if (version && version == _version && changes == _changes) return;
  // The objects answer what they answered while the model has not changed.
  const KELDrwListChange* change = _version && changes == _changes ? list.ChangeSince(_version) : nullptr;
  bool counted = change != nullptr;
  if (change) {
    for (void* gone : change->removed) {
      Answer answer;
      // A removal that cannot be taken off exactly ends the shortcut; the entries, perhaps half
      // corrected by then, are rebuilt below.
      if (read(static_cast<KELBaseUnknown*>(gone), answer) && !Uncount(static_cast<KELBaseUnknown*>(gone), answer)) {
        counted = false;
        break;
      }
    }
    if (counted)
      for (void* added : change->added) {
        Answer answer;
        if (read(static_cast<KELBaseUnknown*>(added), answer)) Count(static_cast<KELBaseUnknown*>(added), std::move(answer));
      }
  }
  if (!counted) {
    _entries.clear();
    for (void* object : list) {
      Answer answer;
      if (read(static_cast<KELBaseUnknown*>(object), answer)) Count(static_cast<KELBaseUnknown*>(object), std::move(answer));
    }
  }
  _version = version;
  _changes = changes;
}

void KELDrwAnswerTally::Count(KELBaseUnknown* object, Answer&& answer) {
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
      // A reverse iterator's base is one past its element, so the next one's base is the element
      // itself.
      _entries.erase(std::next(it).base());
      return true;
    }
    // False when the entry's representative itself left: finding another takes a recount.
    return it->first != object;
  }
  return false;
}
