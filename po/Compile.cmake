# Compiles one catalogue with msgfmt --check, and fails when an entry is untranslated or fuzzy:
# a shipped language is complete.  cmake -DMSGFMT=... -DPO=... -DMO=... -P Compile.cmake
set(ENV{LC_ALL} C)
execute_process(COMMAND ${MSGFMT} --check --statistics -o ${MO} ${PO}
  RESULT_VARIABLE status ERROR_VARIABLE report OUTPUT_VARIABLE out)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "msgfmt --check refused ${PO}:\n${out}${report}")
endif()
if(report MATCHES "fuzzy|untranslated")
  file(REMOVE ${MO})
  message(FATAL_ERROR "${PO} is not complete: ${report}")
endif()
