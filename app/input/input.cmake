# The input window: widget-free logic in the model library, the window itself with the windows.
list(APPEND KELVO_MODEL_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/CanvasGridScale.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LeadingNumber.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MissingPointFill.cpp
    ${CMAKE_CURRENT_LIST_DIR}/NumberPattern.cpp
)

list(APPEND KELVO_WINDOW_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/Form1.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Form1.h
    ${CMAKE_CURRENT_LIST_DIR}/Form1_Completion.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Form1_Conditions.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Form1_Doses.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Form1_Grid.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Form1_Layout.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Form1_Reset.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Form1_Restore.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ResetSurvey.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PointLabelFont.cpp
)
