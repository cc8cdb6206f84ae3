# Runs one driver script against a fresh data directory.
# A script may prepare the store first with a sibling FILE.sql (run through sqlite3), and have the
# store checked afterwards: FILE.check.sql is run through sqlite3 and its output must equal
# FILE.expected exactly. FILE.kept lists, one per line, patterns of files that the data folder
# must hold afterwards (files the game keeps, such as a damaged store set aside).
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/data)
get_filename_component(dir ${SCRIPT} DIRECTORY)
get_filename_component(stem ${SCRIPT} NAME_WE)
set(args --headless --script ${SCRIPT} --data-dir ${WORK}/data --seed 7)
if(EXISTS ${dir}/${stem}.args)
    file(READ ${dir}/${stem}.args extra)
    string(STRIP "${extra}" extra)
    separate_arguments(extra)
    list(APPEND args ${extra})
endif()
if(EXISTS ${dir}/${stem}.sql)
    execute_process(COMMAND ${BIN} --init-store --data-dir ${WORK}/data RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "could not create the store")
    endif()
    # run from the scripts' folder, so that a preparation can `.read fixtures/...`
    execute_process(COMMAND sqlite3 -bail ${WORK}/data/prefs.sqlite3 INPUT_FILE ${dir}/${stem}.sql
                    WORKING_DIRECTORY ${dir} RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "could not prepare the store")
    endif()
endif()
# The sanitizers' record of dynamically loaded libraries' thread-local blocks (the GL driver's) can
# hold a range that is not one, and the leak check at exit then crashes on it, depending only on
# where things happen to lie in memory (the length of the data folder's path is enough to change
# it). Those blocks are left out of the check; leaks are still found everywhere else.
if(DEFINED ENV{ASAN_OPTIONS} AND NOT "$ENV{ASAN_OPTIONS}" STREQUAL "")
    set(ENV{ASAN_OPTIONS} "$ENV{ASAN_OPTIONS}:intercept_tls_get_addr=0")
else()
    set(ENV{ASAN_OPTIONS} "intercept_tls_get_addr=0")
endif()
execute_process(COMMAND ${BIN} ${args} WORKING_DIRECTORY ${WORK} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "script ${stem} failed (${rc})")
endif()
if(EXISTS ${dir}/${stem}.check.sql)
    execute_process(COMMAND sqlite3 ${WORK}/data/prefs.sqlite3 INPUT_FILE ${dir}/${stem}.check.sql
                    OUTPUT_VARIABLE stored RESULT_VARIABLE rc)
    file(READ ${dir}/${stem}.expected expected)
    if(NOT rc EQUAL 0 OR NOT stored STREQUAL expected)
        message(FATAL_ERROR "the store after ${stem} holds:\n${stored}\nexpected:\n${expected}")
    endif()
endif()
if(EXISTS ${dir}/${stem}.kept)
    file(STRINGS ${dir}/${stem}.kept patterns)
    foreach(pattern ${patterns})
        file(GLOB kept ${WORK}/data/${pattern})
        if(NOT kept)
            message(FATAL_ERROR "after ${stem} the data folder holds no ${pattern}")
        endif()
    endforeach()
endif()
