# The start window and its pictures.
list(APPEND KELVO_WINDOW_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/Form7.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Form7.h
  ${CMAKE_CURRENT_LIST_DIR}/resources/startwindow.qrc
)
