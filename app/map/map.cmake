# The map window, the print page and the shared drawing procedures of the map.
list(APPEND KELVO_WINDOW_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/BandFill.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BandFill.h
  ${CMAKE_CURRENT_LIST_DIR}/CurveBreakRepair.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CurveBreakSweeps.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CurveBreakSweeps.h
  ${CMAKE_CURRENT_LIST_DIR}/EngineProgram.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EngineProgram.h
  ${CMAKE_CURRENT_LIST_DIR}/Form10.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Form10.h
  ${CMAKE_CURRENT_LIST_DIR}/Form5.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Form5.h
  ${CMAKE_CURRENT_LIST_DIR}/Form5_Engine.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Form5_Housekeeping.cpp
  ${CMAKE_CURRENT_LIST_DIR}/IsodoseTrace.cpp
  ${CMAKE_CURRENT_LIST_DIR}/IsodoseTrace.h
  ${CMAKE_CURRENT_LIST_DIR}/LayoutOverlayStyle.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LayoutOverlayStyle.h
  ${CMAKE_CURRENT_LIST_DIR}/LevelColors.h
  ${CMAKE_CURRENT_LIST_DIR}/LevelDrawing.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MapDrawing.h
  ${CMAKE_CURRENT_LIST_DIR}/MapLayout.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SurveyGrids.h
  ${CMAKE_CURRENT_LIST_DIR}/VerticalPushButton.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VerticalPushButton.h
)
