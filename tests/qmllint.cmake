# Runs Qt's qmllint over every QML file of the module (the build's twclient_qmllint target) and
# fails when it reports more warnings than WARNING_CEILING. The ceiling only ever goes down: when
# the count falls below it, lower it in tests/CMakeLists.txt.
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target twclient_qmllint
                OUTPUT_VARIABLE output ERROR_VARIABLE errors)
string(APPEND output "${errors}")
string(REGEX MATCHALL "Warning: " warnings "${output}")
list(LENGTH warnings count)
if(count GREATER WARNING_CEILING)
  message("${output}")
  message(FATAL_ERROR "qmllint: ${count} warnings, more than the ${WARNING_CEILING} allowed")
endif()
if(count LESS WARNING_CEILING)
  message("qmllint: ${count} warnings; lower WARNING_CEILING in tests/CMakeLists.txt to ${count}")
else()
  message("qmllint: ${count} warnings")
endif()
