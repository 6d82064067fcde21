# Deciphers every shipped table with tablecrypt and the build's key pair and compares it with its
# TSV source: each table ships, ships enciphered only, and reads back exactly as authored.
#   cmake -DTABLECRYPT=<tool> -DKEYFILE=<settings.json> -DSOURCE_DIR=<tsv folder>
#         -DSHIPPED_DIR=<shipped folder> -DWORK_DIR=<scratch folder> -P CheckShippedTables.cmake

foreach(var TABLECRYPT KEYFILE SOURCE_DIR SHIPPED_DIR WORK_DIR)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "CheckShippedTables: -D${var}=... is required")
  endif()
endforeach()

file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
file(GLOB sources ${SOURCE_DIR}/*.tsv)
if(NOT sources)
  message(FATAL_ERROR "CheckShippedTables: no tables under ${SOURCE_DIR}")
endif()

set(failed 0)
foreach(source ${sources})
  get_filename_component(name ${source} NAME_WE)
  set(shipped ${SHIPPED_DIR}/${name}.txt)
  set(decoded ${WORK_DIR}/${name}.tsv)
  if(NOT EXISTS ${shipped})
    message(SEND_ERROR "${name}: not shipped (${shipped} is missing)")
    math(EXPR failed "${failed} + 1")
    continue()
  endif()
  # The resources pick a .tsv over a .txt: a plain copy left beside it would be read instead.
  if(EXISTS ${SHIPPED_DIR}/${name}.tsv)
    message(SEND_ERROR "${name}: a plain copy ships beside the enciphered table")
    math(EXPR failed "${failed} + 1")
    continue()
  endif()
  execute_process(
    COMMAND ${TABLECRYPT} decode --keyfile ${KEYFILE} ${shipped} ${decoded}
    RESULT_VARIABLE rc
    ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(SEND_ERROR "${name}: tablecrypt decode failed (${rc}): ${err}")
    math(EXPR failed "${failed} + 1")
    continue()
  endif()
  file(READ ${source} authored)
  file(READ ${decoded} readBack)
  if(NOT authored STREQUAL readBack)
    message(SEND_ERROR "${name}: the shipped table does not decipher to its source")
    math(EXPR failed "${failed} + 1")
  endif()
endforeach()

list(LENGTH sources count)
if(failed GREATER 0)
  message(FATAL_ERROR "${failed} of ${count} shipped tables are wrong")
endif()
message(STATUS "${count} shipped tables decipher to their sources")
