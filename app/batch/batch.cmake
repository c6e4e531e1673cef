# The batch mode: kelvo --render SURVEY --out MAP renders a map without showing a window.
list(APPEND KELVO_WINDOW_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/BatchDialogService.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BatchDialogService.h
  ${CMAKE_CURRENT_LIST_DIR}/BatchOptions.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BatchOptions.h
  ${CMAKE_CURRENT_LIST_DIR}/BatchRender.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BatchRender.h
  ${CMAKE_CURRENT_LIST_DIR}/PrintPageFile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PrintPageFile.h
)
