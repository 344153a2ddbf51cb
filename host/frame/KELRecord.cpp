/*
 * At most one record is current, held by a function-local static that both start methods replace
 * and Stop empties. A pointer handed out earlier dangles after such a call, so callers should ask
 * GetMain afresh.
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
  // The copy is made before the old record is destroyed, so the current record itself may be
  // passed.
  Main() = std::make_unique<KELRecord>(recorded._levels);
  Main()->_capturing = false;
  return Main().get();
}

std::map<std::string, int> KELRecord::Stop() {
  std::map<std::string, int> levels;
  if (Main()) levels = Main()->_levels;
  Main().reset();
  return levels;
}

void KELRecord::SetSoftwareRecordLevel(const std::string& name, int level) {
  if (_capturing) _levels[name] = level;
}

bool KELRecord::GetSoftwareRecordLevel(const std::string& name, int& level) const {
  auto it = _levels.find(name);
  if (it == _levels.end()) return false;
  level = it->second;
  return true;
}
