#include "KELDrwAnswerTally.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "KELUndo.h"

void KELDrwAnswerTally::Update(const KELDrwWorkList& list, const Read& read, Fill fill) {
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

bool KELDrwAnswerTally::ReadInto(void* object, const Read& read) {
  if (_fill == Fill::Appends) _read.RemoveAll();
  return read(static_cast<KELBaseUnknown*>(object), _read);
}

void KELDrwAnswerTally::FindFirstsAgain(const KELDrwWorkList& list, std::vector<bool>& moved, const Read& read) {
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

std::vector<bool> KELDrwAnswerTally::FirstsAmong(const KELDrwObjectList& removed) const {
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

void KELDrwAnswerTally::Count(KELBaseUnknown* object, Answer& answer) {
  // The answer met last first: neighbours mostly answer alike.
  for (auto it = _entries.rbegin(); it != _entries.rend(); ++it)
    if (it->answer == answer) {
      ++it->objects;
      return;
    }
  _entries.push_back(Entry{std::move(answer), 1, object});
}

bool KELDrwAnswerTally::Uncount(const Answer& answer, std::vector<bool>& moved) {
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
