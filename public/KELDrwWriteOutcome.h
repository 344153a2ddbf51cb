// What writing a value into the objects of a work list came to: the objects tried, those that
// refused the value, and those whose refresh failed after the write.
#pragma once

struct KELDrwWriteOutcome {
  int tried = 0;
  int refused = 0;
  int refreshFailed = 0;

  int Written() const { return tried - refused; }
  // Objects were there to write and none took the value.
  bool NothingWritten() const { return tried > 0 && refused == tried; }
  bool AnyRefused() const { return refused > 0; }
};
