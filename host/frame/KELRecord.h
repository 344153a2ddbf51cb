// The host's record and replay of a session: while a record is captured, components write
// software levels under names; while it is replayed, they read the recorded levels back.
#pragma once
#include <map>
#include <string>

class KELRecord {
 public:
  // The current record, or null when nothing is captured or replayed.
  static KELRecord* GetMain();
  // Starts capturing a new record (it becomes the current one).
  static KELRecord* StartCapture();
  // Starts replaying a record captured earlier (a copy becomes the current one).
  static KELRecord* StartReplay(const KELRecord& recorded);
  // Ends the current capture or replay; answers the captured record's levels.
  static std::map<std::string, int> Stop();

  bool IsCapturing() const { return _capturing; }
  bool IsReplaying() const { return !_capturing; }
  // Capture: writes the level. During replay the recorded level stays.
  void SetSoftwareRecordLevel(const std::string& name, int level);
  // Replay and capture: the level recorded under the name; false (level untouched) when none.
  bool GetSoftwareRecordLevel(const std::string& name, int& level) const;

  KELRecord() = default;
  explicit KELRecord(std::map<std::string, int> levels) : _levels(std::move(levels)) {}

 private:
  bool _capturing = true;
  std::map<std::string, int> _levels;
};
