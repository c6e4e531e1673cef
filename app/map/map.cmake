# The map window, the print page and the shared drawing procedures of the map.
list(APPEND KELVO_WINDOW_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/BandFill.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BandFill.h
  ${CMAKE_CURRENT_LIST_DIR}/IsodoseTrace.cpp
  ${CMAKE_CURRENT_LIST_DIR}/IsodoseTrace.h
)
