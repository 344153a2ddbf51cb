// The host's own graphic-properties toolbar (the one of the workshops that have no drafting
// property toolbar): colour, line width, line type and point type of the objects handed to it,
// and the values the objects created next take. One toolbar serves the application.
#pragma once
#include <array>
#include <vector>

#include "KELBaseUnknown.h"

class KELPathElement;

class KELGraphicPropertiesToolbarManager {
 public:
  // The toolbar (never null: the frame always has it).
  static KELGraphicPropertiesToolbarManager* GetManager();

  // The objects shown (paths, one reference held each). With refresh, the toolbar shows their
  // common values again: state 8 for a value all share, 32 when they disagree.
  HRESULT AddElement(KELPathElement* path, bool refresh);
  // E_FAIL when the path's object is not shown.
  HRESULT RemoveElement(KELPathElement* path, bool refresh);
  HRESULT Empty(int refresh);
  int GetElementCount() const { return static_cast<int>(_paths.size()); }

  // The value shown and its state (8 a valid value, 32 neutral, 16 none); which: 1 the shown value.
  HRESULT GetColor(unsigned int& r, unsigned int& g, unsigned int& b, int& state, int which);
  HRESULT GetLineType(unsigned int& value, int& state, int which);
  HRESULT GetWidth(unsigned int& value, int& state, int which);
  HRESULT GetSymbolType(unsigned int& value, int& state, int which);
  // Shows a value with its state (8 or 32); which -1: in every place the toolbar shows it.
  HRESULT SetColor(unsigned int r, unsigned int g, unsigned int b, int state, int which);
  HRESULT SetLineType(unsigned int value, int state, int which);
  HRESULT SetWidth(unsigned int value, int state, int which);
  HRESULT SetSymbolType(unsigned int value, int state, int which);

  // The values of objects created next; flag 1 once one was set.
  HRESULT GetDefaultCreationColor(unsigned int& r, unsigned int& g, unsigned int& b, int& flag);
  HRESULT GetDefaultCreationLineType(unsigned int& value, int& flag);
  HRESULT GetDefaultCreationWidth(unsigned int& value, int& flag);
  HRESULT GetDefaultCreationSymbolType(unsigned int& value, int& flag);
  HRESULT SetDefaultCreationColor(unsigned int r, unsigned int g, unsigned int b, int flag, int notify);
  HRESULT SetDefaultCreationLineType(unsigned int value, int flag, int notify);
  HRESULT SetDefaultCreationWidth(unsigned int value, int flag, int notify);
  HRESULT SetDefaultCreationSymbolType(unsigned int value, int flag, int notify);

  // Back to a fresh session's toolbar (tests, sessions).
  void Reset();

  // The properties, by the graphic property type of KELIVisProperties.
  enum Property { Color, LineType, Width, Symbol, PropertyCount };

 private:
  struct Value {
    std::array<unsigned int, 3> shown{255, 255, 255};
    int state = 16;
    std::array<unsigned int, 3> creation{255, 255, 255};
    int creationFlag = 0;
  };
  KELGraphicPropertiesToolbarManager();
  void ReadElements();
  HRESULT Get(Property p, std::array<unsigned int, 3>& v, int& state) const;
  HRESULT Set(Property p, const std::array<unsigned int, 3>& v, int state);

  std::vector<KELBaseUnknown_var> _paths;
  std::array<Value, PropertyCount> _values;
};
