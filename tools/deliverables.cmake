# The deliverables of programs.tsv, read in this one place. suite_read_deliverables() sets SUITE_PROGRAMS to
# their names and, for each program, SUITE_<program>_FOLDER, _HEADER, _CLASS and _FIRST: the folder of its
# library, its program class's header and class, and the window it opens with. Run as a script
# (cmake -P tools/deliverables.cmake), it prints the names, one a line.
function(suite_read_deliverables)
    set(table "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../programs.tsv")
    # An edit of the table configures the build anew, so that no program keeps an old first window.
    if(NOT CMAKE_SCRIPT_MODE_FILE)
        set_property(DIRECTORY "${CMAKE_SOURCE_DIR}" APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${table}")
    endif()
    file(STRINGS "${table}" lines REGEX "^[^#]")
    set(programs)
    foreach(line IN LISTS lines)
        string(REPLACE "\t" ";" fields "${line}")
        list(LENGTH fields count)
        if(NOT count EQUAL 5)
            message(FATAL_ERROR "programs.tsv: \"${line}\" must hold 5 fields apart by tabs")
        endif()
        list(GET fields 0 program)
        list(APPEND programs ${program})
        foreach(field IN ITEMS FOLDER HEADER CLASS FIRST)
            list(GET fields 1 value)
            list(REMOVE_AT fields 1)
            set(SUITE_${program}_${field} "${value}" PARENT_SCOPE)
        endforeach()
    endforeach()
    set(SUITE_PROGRAMS ${programs} PARENT_SCOPE)
endfunction()

# The compile definitions that tell a source built once for each program which program it is.
function(suite_program_definitions target program)
    target_compile_definitions(${target} PRIVATE
        SUITE_PROGRAM="${program}"
        SUITE_PROGRAM_FOLDER="${SUITE_${program}_FOLDER}"
        SUITE_PROGRAM_HEADER="${SUITE_${program}_HEADER}"
        SUITE_PROGRAM_CLASS=${SUITE_${program}_CLASS}
        SUITE_FIRST_WINDOW="${SUITE_${program}_FIRST}")
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    suite_read_deliverables()
    foreach(program IN LISTS SUITE_PROGRAMS)
        execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${program}")
    endforeach()
endif()
