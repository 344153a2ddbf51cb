// The creation commands of the reference host, as a workbench's commands use the property
// toolbars: each makes a new object in the editor's drawing, gives it the values the toolbars hold
// for new objects (through KELIDrwPropTBManager on the editor) and closes one undo step; undoing
// it takes the object out of the drawing again. Where objects are made from styles, the new object
// takes the current style of its type first.
#pragma once
#include <string>

#include "KELDrwModel.h"

class KELFrmEditor;

class KELDrwCreationCommands {
 public:
  // How the command drives the toolbars meanwhile: it leaves them following the selection, or it
  // stops that, hands them its new object, and gives them the selection back at the end.
  enum class Toolbars { FollowSelection, OwnObject };

  struct Result {
    KELDrwElement* element = nullptr;  // the new object, held by its drawing; null when none was made
    HRESULT applied = E_FAIL;          // what applying the toolbar's values answered
  };

  // Text, dimension, curve, point or shape; another kind, no editor or no drawing makes nothing.
  static Result Create(KELFrmEditor* editor, KELDrwElementKind kind, const KELString& name,
                       Toolbars toolbars = Toolbars::FollowSelection);
  // The undo step's name for a kind ("Create Text").
  static std::string StepName(KELDrwElementKind kind);
};
