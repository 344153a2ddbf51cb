# The host's declarations a program using the library needs: what the library's public
# declarations include (and what those include), plus the frame's layout, editor, undo stack and
# the automation interface that creation commands use. They are installed under include/KELHost;
# every other host declaration (the reference host's own drafting model, its standards' files,
# its containers) goes to include/KELHost/detail. The package_consumer test compiles every
# installed contract on its own, so a contract that includes a detail header fails it.
set(KEL_HOST_CONTRACTS
  object/KELBaseUnknown.h object/KELIID.h object/KELMetaClass.h object/KELNotification.h object/KELTypes.h
  base/KELCollections.h base/KELPointerSet.h base/KELString.h
  dialog/KELCommand.h dialog/KELDialog.h dialog/KELDlgControl.h dialog/KELDlgFrame.h dialog/KELDlgIconBox.h
  frame/KELCSO.h frame/KELCommandHeader.h frame/KELFrmEditor.h frame/KELFrmLayout.h frame/KELPathElement.h
  frame/KELUndo.h
  model/KELDfuFrameToolbox.h model/KELIAnnotationStandard.h model/KELIDftDocument.h model/KELIDrwDimensions.h
  model/KELIDrwPattern.h model/KELIDrwPropTBManager.h model/KELIDrwTextProperties.h model/KELIVisProperties.h)
list(TRANSFORM KEL_HOST_CONTRACTS PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/host/)
