list(APPEND KELVO_MODEL_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/ShiftJis.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NumberFormat.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SurveyTextWriter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SurveyTextReader.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SurveySections.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MeasuredGrid.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EngineInputFile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SurveyDataFile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ProvisionalFile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BnpFile.cpp
)
