# Reopening saved surveys, provisional save and load, and rebuilding the input window.
list(APPEND KELVO_MODEL_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/ProvisionalFileName.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ProvisionalFileName.h
)

list(APPEND KELVO_WINDOW_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/CommentPreview.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CommentPreview.h
  ${CMAKE_CURRENT_LIST_DIR}/OpenSavedSurvey.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OpenSavedSurvey.h
  ${CMAKE_CURRENT_LIST_DIR}/Form3_Load.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Form8_Save.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Form9_Load.cpp
)
