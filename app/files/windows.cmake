# The data file window and the provisional save and load dialogs.
list(APPEND KELVO_WINDOW_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/Form3.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Form3.h
  ${CMAKE_CURRENT_LIST_DIR}/Form8.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Form8.h
  ${CMAKE_CURRENT_LIST_DIR}/Form9.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Form9.h
)
