/*
 * Keeps at most one current record, owned by a static pointer. Starting or stopping destroys the
 * previous record, so pointers from GetMain, StartCapture or StartReplay do not survive it.
 */
#include "KELRecord.h"

#include <memory>

namespace {
std::unique_ptr<KELRecord>& Main() {
  static std::unique_ptr<KELRecord> main;
  return main;
}
}  // namespace

KELRecord* KELRecord::GetMain() { return Main().get(); }

KELRecord* KELRecord::StartCapture() {
  Main() = std::make_unique<KELRecord>();
  return Main().get();
}

KELRecord* KELRecord::StartReplay(const KELRecord& recorded) {
  // The levels are copied before the old record is destroyed, so the current record itself may be
  // passed in.
  Main() = std::make_unique<KELRecord>(recorded.levels_);
  Main()->capturing_ = false;
  return Main().get();
}

std::map<std::string, int> KELRecord::Stop() {
  std::map<std::string, int> levels;
  // Copied out before the reset; with no current record the result is empty.
  if (Main()) levels = Main()->levels_;
  Main().reset();
  return levels;
}

void KELRecord::SetSoftwareRecordLevel(const std::string& name, int level) {
  if (capturing_) levels_[name] = level;
}

bool KELRecord::GetSoftwareRecordLevel(const std::string& name, int& level) const {
  auto it = levels_.find(name);
  if (it == levels_.end()) return false;
  level = it->second;
  return true;
}
