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

  bool IsCapturing() const { return capturing_; }
  bool IsReplaying() const { return !capturing_; }
  // Capture: writes the level. During replay the recorded level stays.
  void SetSoftwareRecordLevel(const std::string& name, int level);
  // Replay and capture: the level recorded under the name; false (level untouched) when none.
  bool GetSoftwareRecordLevel(const std::string& name, int& level) const;

  KELRecord() = default;
  explicit KELRecord(std::map<std::string, int> levels) : levels_(std::move(levels)) {}

 private:
  bool capturing_ = true;
  std::map<std::string, int> levels_;
};
