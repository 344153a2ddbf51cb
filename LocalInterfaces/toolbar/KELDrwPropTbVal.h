// Records of the values remembered by the values holder, and the dictionary that keeps them by
// key (the current object type, or "FixValue").
#pragma once
#include <memory>
#include <string>
#include <unordered_map>

#include "KELPatternVisu.h"
#include "KELString.h"

class KELDrwPropTbValBase {
 public:
  virtual ~KELDrwPropTbValBase() = default;
};

template <class T>
class KELDrwPropTbVal : public KELDrwPropTbValBase {
 public:
  explicit KELDrwPropTbVal(const T& v) : value(v) {}
  T value;
};

// A colour is remembered as its three components.
struct KELDrwPropTbColor {
  unsigned int r, g, b;
};

// The pattern record owns its copy of the pattern.
template <>
class KELDrwPropTbVal<KELPatternVisu*> : public KELDrwPropTbValBase {
 public:
  explicit KELDrwPropTbVal(KELPatternVisu* owned) : value(owned) {}
  std::unique_ptr<KELPatternVisu> value;
};

class KELDrwPropTbValDico {
 public:
  static constexpr std::size_t InitialBuckets = 10;
  KELDrwPropTbValDico() : _records(InitialBuckets) {}

  // The record of the key, or null (also when the key holds a record of another type).
  template <class T>
  KELDrwPropTbVal<T>* Find(const KELUnicodeString& key) {
    auto it = _records.find(key.str());
    return it == _records.end() ? nullptr : dynamic_cast<KELDrwPropTbVal<T>*>(it->second.get());
  }
  // Takes the record over.
  void Insert(const KELUnicodeString& key, KELDrwPropTbValBase* record) { _records[key.str()].reset(record); }
  int Size() const { return static_cast<int>(_records.size()); }

 private:
  std::unordered_map<std::string, std::unique_ptr<KELDrwPropTbValBase>> _records;
};
