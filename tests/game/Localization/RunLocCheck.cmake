# Runs `tolvenar loc check FILE` and checks its exit status and output:
# cmake -DTOOL=... -DFILE=... -DSTATUS=0|1 -DEXPECT=regex -P RunLocCheck.cmake
execute_process(COMMAND "${TOOL}" loc check "${FILE}" RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL STATUS)
  message(FATAL_ERROR "exit status ${status}, expected ${STATUS}\n${out}${err}")
endif()
if(NOT "${out}${err}" MATCHES "${EXPECT}")
  message(FATAL_ERROR "output does not match ${EXPECT}:\n${out}${err}")
endif()
