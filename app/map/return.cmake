# The map window's return to the input window.
list(APPEND KELVO_WINDOW_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/Form5_Return.cpp
)
