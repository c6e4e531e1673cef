# The adapter to Qt Widgets: canvas, window base, list boxes, dialogs, fonts.
list(APPEND KELVO_UI_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/Canvas.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Canvas.h
  ${CMAKE_CURRENT_LIST_DIR}/CanvasPrimitive.h
  ${CMAKE_CURRENT_LIST_DIR}/CanvasScale.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CanvasScale.h
  ${CMAKE_CURRENT_LIST_DIR}/DialogService.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DialogService.h
  ${CMAKE_CURRENT_LIST_DIR}/DirListBox.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DirListBox.h
  ${CMAKE_CURRENT_LIST_DIR}/DriveListBox.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DriveListBox.h
  ${CMAKE_CURRENT_LIST_DIR}/Events.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Events.h
  ${CMAKE_CURRENT_LIST_DIR}/FileListBox.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FileListBox.h
  ${CMAKE_CURRENT_LIST_DIR}/Fonts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Fonts.h
  ${CMAKE_CURRENT_LIST_DIR}/FormWindow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FormWindow.h
  ${CMAKE_CURRENT_LIST_DIR}/NumberText.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NumberText.h
  ${CMAKE_CURRENT_LIST_DIR}/OverlayElements.h
  ${CMAKE_CURRENT_LIST_DIR}/QtDialogService.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QtDialogService.h
)
