# Runs scripts/check-layers over a small tree with one bad include per rule (next to a
# good one) and expects exactly the reports in expected.txt:
# cmake -DCHECK=scripts/check-layers -DFIXTURE=tests/scripts/fixtures/layers -P RunCheckLayers.cmake
execute_process(COMMAND bash "${CHECK}" . layers.txt WORKING_DIRECTORY "${FIXTURE}"
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(READ "${FIXTURE}/expected.txt" expected)
if(NOT status EQUAL 1)
  message(FATAL_ERROR "exit status ${status}, expected 1\n${out}${err}")
endif()
if(NOT out STREQUAL expected)
  message(FATAL_ERROR "reports differ from ${FIXTURE}/expected.txt:\n${out}${err}")
endif()
