# Ships the app's resource folder next to the executable: a copy of content/Resources with the
# design tables enciphered. Every content/Resources/Table/*.tsv is enciphered line by line by
# tablecrypt, with the build's key pair, as Resources/Table/<Name>.txt. The plain copy of the
# folder also brings the .tsv sources along; they are removed again in the same step, since the
# resources would pick a .tsv over a .txt. The executable depends on this target, so building
# `tidewake` alone never leaves plain tables where the game looks for enciphered ones.
# Included at the end of the top-level CMakeLists, after the app, the tools and the tests.

set(TIDEWAKE_TABLE_SOURCE_DIR ${CMAKE_SOURCE_DIR}/content/Resources/Table)
set(TIDEWAKE_TABLE_KEYFILE ${CMAKE_SOURCE_DIR}/content/Resources/Settings/GameCrypto.json)
# The app's resource folder, next to its executable (app/ of the build tree unless moved).
get_target_property(tidewake_app_dir tidewake RUNTIME_OUTPUT_DIRECTORY)
if(NOT tidewake_app_dir)
  set(tidewake_app_dir ${CMAKE_BINARY_DIR}/app)
endif()
set(TIDEWAKE_TABLE_OUTPUT_DIR ${tidewake_app_dir}/Resources/Table)

file(GLOB TIDEWAKE_TABLE_SOURCES CONFIGURE_DEPENDS ${TIDEWAKE_TABLE_SOURCE_DIR}/*.tsv)

set(enciphered_tables)
set(plain_table_copies)
foreach(source ${TIDEWAKE_TABLE_SOURCES})
  get_filename_component(name ${source} NAME_WE)
  set(output ${TIDEWAKE_TABLE_OUTPUT_DIR}/${name}.txt)
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${TIDEWAKE_TABLE_OUTPUT_DIR}
    COMMAND tablecrypt encode --keyfile ${TIDEWAKE_TABLE_KEYFILE} ${source} ${output}
    DEPENDS ${source} ${TIDEWAKE_TABLE_KEYFILE} tablecrypt
    COMMENT "Enciphering table ${name}"
    VERBATIM)
  list(APPEND enciphered_tables ${output})
  list(APPEND plain_table_copies ${TIDEWAKE_TABLE_OUTPUT_DIR}/${name}.tsv)
endforeach()

add_custom_target(tidewake_resources ALL
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/content/Resources ${tidewake_app_dir}/Resources
  COMMAND ${CMAKE_COMMAND} -E rm -f ${plain_table_copies}
  DEPENDS ${enciphered_tables}
  COMMENT "Copying the app's resources without the plain table sources"
  VERBATIM)
add_dependencies(tidewake tidewake_resources)
# The game's tests read the shipped tables from there, the app's tests also start the binary, and
# the benchmarks that load the game play or load on them (a stale folder would measure plain tables).
foreach(tests game_tests app_tests bench_play_hour_bench bench_play_frame_bench bench_rig_bench
        bench_startup_bench bench_tables_bench)
  if(TARGET ${tests})
    add_dependencies(${tests} tidewake_resources)
  endif()
endforeach()

# The tool's inspection mode reads every shipped table back to its source.
if(TIDEWAKE_TESTS)
  add_test(NAME DesignTables.ShippedTablesDecipherToTheirSources
    COMMAND ${CMAKE_COMMAND}
      -DTABLECRYPT=$<TARGET_FILE:tablecrypt>
      -DKEYFILE=${TIDEWAKE_TABLE_KEYFILE}
      -DSOURCE_DIR=${TIDEWAKE_TABLE_SOURCE_DIR}
      -DSHIPPED_DIR=${TIDEWAKE_TABLE_OUTPUT_DIR}
      -DWORK_DIR=${CMAKE_BINARY_DIR}/table_roundtrip
      -P ${CMAKE_SOURCE_DIR}/cmake/CheckShippedTables.cmake)
endif()
