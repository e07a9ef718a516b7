# Runs Qt's qmllint over every QML file of the module (the build's twclient_qmllint target) and
# fails when it reports more warnings than WARNING_CEILING. The ceiling only ever goes down, to 0:
# when the count falls below it, lower it in tests/CMakeLists.txt.
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target twclient_qmllint
                OUTPUT_VARIABLE output ERROR_VARIABLE errors)
string(APPEND output "${errors}")
# Debian's Qt5Compat.GraphicalEffects names a type description (private/plugins.qmltypes) that it
# does not install; qmllint prints that detail about the installed module even where our import of
# it is marked as known, so it is no warning about our QML.
string(REGEX REPLACE "Warning: QML types file does not exist: [^\n]*/Qt5Compat/GraphicalEffects/private/plugins\\.qmltypes"
       "" output "${output}")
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
