# Preparing a new survey (touches the input window, so it lives with the windows).
list(APPEND KELVO_WINDOW_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/InitSurvey.cpp
)
