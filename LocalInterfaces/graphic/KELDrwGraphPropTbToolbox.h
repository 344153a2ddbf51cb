// The bridge to the host's own graphic-properties toolbar, used where the drafting property
// toolbar is not shown (no colour header, no callout edition): its values go into new objects and
// value sets, and a style's graphic values become its values and creation defaults.
#pragma once
#include "KELIVisProperties.h"

class KELFrmEditor;
class KELGraphicPropertiesToolbarManager;

class KELDrwGraphPropTbToolbox {
 public:
  // The host toolbar; null while the drafting toolbar's colour header or a callout edition exists.
  static KELGraphicPropertiesToolbarManager* GetManager();
  // The toolbar also shows the object, by its path from the editor's path element: 0. No toolbar:
  // E_FAIL; no editor or object, or no path of the object from that editor: E_UNEXPECTED.
  static long AddElement(KELFrmEditor* editor, KELBaseUnknown* object, bool refresh);
  // The toolbar shows the object no more: 0 (also when it did not show it). No toolbar: 1; no
  // editor, object or path: E_UNEXPECTED.
  static long RemoveElement(KELFrmEditor* editor, KELBaseUnknown* object, bool refresh);
  // No toolbar: E_FAIL; otherwise the toolbar shows no object any more, 0.
  static long Empty();
  // Writes into the object each covered property (selector 0 colour, 2 point type, 3 line type,
  // 4 width, 11 all) that the toolbar holds as a creation default with a valid value. E_FAIL
  // without toolbar or when a query, a set or a write failed; with dispatch, the dispatch's answer.
  static long ApplyToolbarValues(KELIVisProperties* object, unsigned int geometryType, unsigned int selector,
                                 bool dispatch);
  // Copies the toolbar's valid values of the covered properties into values.
  static long GetToolbarValues(KELVisPropertiesValues& values, unsigned int selector);
};
